#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca's debug log as it is written, and what Orca said in it.

    orca_log.py run LOG COMMAND...  runs COMMAND (Orca), each '{tty}' in its
                                    arguments replaced by a terminal whose
                                    output goes to LOG; ends it on SIGTERM
    orca_log.py said LOG            prints each utterance in LOG, one a line

Orca writes its debug file through a buffered file, so what it says shows
up in a plain file only thousands of bytes later. Written to a terminal,
the file is flushed line by line, and a test can wait for each utterance
as it is spoken.

An utterance is a line "HH:MM:SS.micro - SPEECH OUTPUT: 'text'{voice}";
text that holds line breaks goes on over the next lines, indented. Its line
breaks are printed as " / ".
"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import tty


def run(log_path, command):
    master, slave = pty.openpty()
    # Raw: no line-break translation, no echo; the log is Orca's own text.
    tty.setraw(slave)
    terminal = os.ttyname(slave)
    command = [a.replace('{tty}', terminal) for a in command]
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL)

    stopping = []

    def stop(signum, frame):
        stopping.append(signum)
        child.terminate()

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    # The terminal stays open here as well, so reading never ends before
    # the child has opened it.
    with open(log_path, 'ab', buffering=0) as log:
        while True:
            ready, _, _ = select.select([master], [], [], 0.2)
            if ready:
                log.write(os.read(master, 65536))
                continue
            if child.poll() is not None:
                break
            if stopping and len(stopping) < 50:
                stopping.append(0)  # some 10 s after the first request
            elif stopping:
                child.kill()
    return 0 if stopping else child.returncode


START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
STAMPED = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# The closing quote, then the voice Orca used; the text may hold quotes.
END = re.compile(r"^(.*)'(?: voice=\S+)?\s*\{[^{}]*\}\s*$", re.S)
INDENT = ' ' * 18


def said(log_path):
    utterances = []
    current = None
    with open(log_path, encoding='utf-8', errors='replace') as log:
        for line in log:
            line = line.rstrip('\n')
            start = START.match(line)
            if current is not None and (start or STAMPED.match(line) or not line.startswith(INDENT)):
                utterances.append(current)  # cut off: keep what there is
                current = None
            if start:
                current = start.group(1)
            elif current is not None:
                current += '\n' + line[len(INDENT):]
            else:
                continue
            end = END.match(current)
            if end:
                utterances.append(end.group(1))
                current = None
    if current is not None:
        utterances.append(current)
    for u in utterances:
        print(u.replace('\n', ' / '))
    return 0


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == 'run':
        return run(sys.argv[2], sys.argv[3:])
    if len(sys.argv) == 3 and sys.argv[1] == 'said':
        return said(sys.argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main())
