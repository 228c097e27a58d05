// SDL scan codes into the DirectInput key numbering of key_state.
#pragma once

// The key_state index of an SDL scan code (SDL_Scancode), 0 when the key has
// no place in the table.
int Scan_code_from_sdl(int sdl_scancode);
