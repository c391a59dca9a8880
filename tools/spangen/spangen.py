#!/usr/bin/python3
"""Makes the cell data of span tables from their constraint files (tools/README.md, spangen).

    /usr/bin/python3 tools/spangen/spangen.py [--check] tools/spangen/tables/table01.txt ...

The generator itself is the package spangenlib beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from spangenlib.cli import main  # noqa: E402  (after the path is set)

if __name__ == "__main__":
    sys.exit(main())
