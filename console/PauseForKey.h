#pragma once

// Waits for one key press when standard input is a terminal, after the prompt
// "Press any key to continue . . . ". Returns at once, without a prompt, when
// standard input is anything else. The terminal is always put back as it was.
void pauseForKey();
