"""Reads corvane's --all --csv output back with Python's csv module: every
field, also a source with commas, quotes and line breaks, a cut long token,
a file name that needs quotes and forms grouped with commas, comes back as
the text it stands for, one row per token.

Usage: python3 CsvReadBackTest.py CORVANE
"""

import csv
import io
import os
import subprocess
import sys
import tempfile

corvane = sys.argv[1]

# Tokens cut at ';' so that they may hold commas, quotes and line breaks.
tokens = ["1", "2,3", '"4"', "5\r\n6", "  7", "x", "-1", "4294967296", "a" * 5000, "9", ""]
text = ";".join(tokens)
reasons = {
    "2,3": "characters after the number ignored",
    '"4"': "no digits",
    "5\r\n6": "characters after the number ignored",
    "x": "no digits",
    "4294967296": "value above 4294967295",
    "a" * 5000: "no digits",
}
values = {"1": 1, "2,3": 2, "5\r\n6": 5, "  7": 7, "-1": 4294967295, "9": 9}


def forms(value):
    return [
        str(value),
        hex(value) if value else "0",
        "0" + format(value, "o") if value else "0",
        format(value, "032b"),
    ]


def run(args, name, content):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, name)
        with open(path, "w", newline="") as f:
            f.write(content)
        result = subprocess.run([corvane] + args + [path], capture_output=True)
        return path, list(csv.reader(io.StringIO(result.stdout.decode(), newline="")))


failures = []


def expect(what, got, wanted):
    if got != wanted:
        failures.append("%s: got %r, expected %r" % (what, got, wanted))


path, rows = run(["--all", "--csv", "-f", "dec", "-d", ";"], 'with,comma "and" quote.txt', text)
expect("header", rows[0], ["file", "line", "column", "source", "dec", "hex", "oct", "bin", "status"])
offset = 0
line, line_start = 1, 0
body = rows[1:]
expect("rows", len(body), len([t for t in tokens if t]))
for token, row in zip([t for t in tokens if t], body):
    offset = text.index(token, offset)
    line = text.count("\n", 0, offset) + 1
    column = offset - (text.rfind("\n", 0, offset) + 1) + 1
    source = token if len(token) <= 4096 else token[:4096] + "..."
    expect("row of %r" % token[:20], row,
           [path, str(line), str(column), source] + forms(values.get(token, 0)) + [reasons.get(token, "")])
    offset += len(token)

# Grouped with commas, the forms are quoted fields too.
path, rows = run(["--all", "--csv", "--signed", "--group=3", "--group-separator=,", "-f", "dec"], "n.txt",
                 "4294967295 0")
expect("grouped header", rows[0], ["file", "line", "column", "source", "dec", "signed", "hex", "oct", "bin", "status"])
expect("grouped row", rows[1], [path, "1", "1", "4294967295", "4,294,967,295", "-1", "0xff,fff,fff",
                                "037,777,777,777", "11,111,111,111,111,111,111,111,111,111,111", ""])
expect("grouped zero", rows[2], [path, "1", "12", "0", "0", "0", "0", "0", "0" * 2 + ",000" * 10, ""])

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
