"""A horse and jockey on a simple rig: gait.py poses it, stable.py dresses it, pair.py draws it."""
