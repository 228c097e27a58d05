// Starts the headless host over a script of input events, for the tests of
// the host and of the input reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/input_script.h"

inline void Start_headless(const char* script, uint32_t frames = 0)
{
    std::vector<SCRIPT_EVENT> ev;
    char err[256] = "";
    ASSERT_EQ(Input_script_parse(script, "t", &ev, err, sizeof err), 1) << err;
    Input_script_set(ev);
    HOST_CONFIG config;
    config.headless = true;
    config.frames = frames;
    ASSERT_EQ(Host_init(config), 1);
    ASSERT_TRUE(Host_is_headless());
}
