#!/usr/bin/python3
"""Writes and checks the verification document docs/verification.md: runs the
package scripts/verification/ (see its document.py for the options)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from verification.document import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
