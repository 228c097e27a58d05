# Run one seed twice with the game's trace and require the same traces.
foreach(run a b)
  execute_process(COMMAND ${SOAK} --seed 9 --frames 6000 --trace ${OUT}/same_seed_${run}.trace
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "soak run ${run} failed: ${status}")
  endif()
endforeach()
file(SIZE ${OUT}/same_seed_a.trace size)
if(size LESS 1000)
  message(FATAL_ERROR "the trace holds too little to compare (${size} bytes)")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/same_seed_a.trace ${OUT}/same_seed_b.trace
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the same seed played two different games")
endif()
