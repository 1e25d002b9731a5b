#pragma once

// Waits for one key press when standard input is a terminal, after the prompt
// "Press any key to continue . . . ". Returns at once, without a prompt, when
// standard input is anything else. A key that sends several bytes is one key
// press, and none of its bytes is left for the next reader. The terminal is
// always put back as it was.
void pauseForKey();
