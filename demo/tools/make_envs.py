#!/usr/bin/env python3
"""Assembles the environment document from its fragments.

    make_envs.py OUT_FILE ENVS_DIR

The fragments ENVS_DIR/*.xml are joined in name order. Dialogs are numbered
by their order in the document, so they come from ENVS_DIR/dialogs/NN.xml
(NN = 00 to 67), each holding one leavedialog element; a number without a
file gets an empty leavedialog so the numbering holds. The dialogs go after
the fragments whose names start with 0 to 4 and before the others, so the
last fragment can hold the root's last image (the windowed-mode button)."""

import os
import sys

DIALOG_COUNT = 68


def read(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if not text.endswith("\n"):
        text += "\n"
    return text


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    out, envs = argv[1], argv[2]
    names = sorted(n for n in os.listdir(envs) if n.endswith(".xml"))
    before = [n for n in names if n[0] in "01234"]
    after = [n for n in names if n not in before]
    parts = [read(os.path.join(envs, n)) for n in before]
    dialogs = os.path.join(envs, "dialogs")
    for n in range(DIALOG_COUNT):
        path = os.path.join(dialogs, "%02d.xml" % n)
        if os.path.exists(path):
            parts.append(read(path))
        else:
            parts.append("  <qvx:leavedialog/> <!-- dialog %d: unused -->\n" % n)
    parts += [read(os.path.join(envs, n)) for n in after]
    text = "".join(parts)
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out)


if __name__ == "__main__":
    main(sys.argv)
