#!/usr/bin/env python3
"""Runs a program with its standard output on a terminal and copies what it wrote to ours.

The terminal is a pseudo-terminal in raw mode, so the program's bytes pass it unchanged.
Usage: on_terminal.py PROGRAM [ARG...]; exits with the program's status.
"""

import os
import pty
import subprocess
import sys
import tty

controller, terminal = pty.openpty()
tty.setraw(terminal)
program = subprocess.Popen(sys.argv[1:], stdout=terminal)
os.close(terminal)
written = bytearray()
while True:
    try:
        chunk = os.read(controller, 65536)
    except OSError:  # EIO: the program has closed the terminal
        break
    if not chunk:
        break
    written += chunk
sys.stdout.buffer.write(written)
sys.exit(program.wait())
