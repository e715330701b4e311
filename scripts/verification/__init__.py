"""The verification document docs/verification.md: see document.py."""
