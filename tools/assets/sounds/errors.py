"""The one kind of failure that is reported as a line of text."""


class SoundError(Exception):
    pass
