"""The program finds out itself which of its streams are terminals: on a
large file, progress shows on a pseudo-terminal, cleared before a report
that follows it, and never when standard error is a file; the values then
go to the file that standard output is.

Usage: python3 TerminalWiringTest.py CORVANE
"""

import os
import pty
import subprocess
import sys
import tempfile

corvane = sys.argv[1]
failures = []

with tempfile.TemporaryDirectory() as folder:
    # A large file of which only the start is read: the report stops the run.
    large = os.path.join(folder, "large.txt")
    with open(large, "wb") as f:
        f.write(b"1 zz ")
        f.truncate(70 << 20)
    err_file = os.path.join(folder, "err")

    with open(err_file, "wb") as err:
        run = subprocess.run([corvane, "--invalid=abort", "--chunk-size=2", large], stdout=subprocess.PIPE,
                             stderr=err, stdin=subprocess.DEVNULL)
    err_text = open(err_file, "rb").read()
    if run.stdout != b"1\n" or b"%" in err_text or b"\x1b[K" in err_text:
        failures.append("standard error as a file: out %r, err %r" % (run.stdout, err_text))

    # Standard error on a pseudo-terminal, standard output a pipe.
    controller, terminal = pty.openpty()
    run = subprocess.Popen([corvane, "--invalid=abort", "--chunk-size=2", large], stdout=subprocess.PIPE,
                           stderr=terminal, stdin=subprocess.DEVNULL)
    os.close(terminal)
    out = run.stdout.read()
    run.wait()
    shown = b""
    while True:
        try:
            chunk = os.read(controller, 4096)
        except OSError:  # the terminal's other end is closed
            break
        if not chunk:
            break
        shown += chunk
    os.close(controller)
    report = (large + ":1:3: no digits: zz").encode()
    if out != b"1\n" or b"0% (0 MiB of 70 MiB)" not in shown or b"\r\x1b[K" + report not in shown:
        failures.append("standard error on a terminal: out %r, shown %r" % (out, shown))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
