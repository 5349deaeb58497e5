"""Turns the text scores of content/sound into audio."""
