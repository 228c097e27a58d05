// The web host's keyboard table.
#pragma once

// The scan code of a page key code ("KeyA", "ArrowUp", ...); 0 for none.
int Scan_code_from_web(const char* code);
