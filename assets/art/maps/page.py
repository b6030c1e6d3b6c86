"""Pictures that a map shows together."""

from types import SimpleNamespace

from art.kit import Frame


class Page:
    """Makes each picture as a file and again on one sheet, in a frame named by the file's path. While the
    sheet is loaded its frames stand in for the files, and all of them are drawn in one call."""

    def __init__(self, out, plist_path):
        self.out = out
        self.plist_path = plist_path
        self.frames = {}

    def picture(self, path, width, height, body):
        self.out.picture(path, width, height, body)
        self.frames[path] = Frame(body, size=(width, height))

    def borrow(self, module, paths):
        """Adds to the sheet some of the pictures that another art module makes."""
        drawn = {}

        def record(path, width, height, body):
            drawn[path] = Frame(body, size=(width, height))

        module.build(SimpleNamespace(picture=record))
        self.frames.update({path: drawn[path] for path in paths})

    def finish(self):
        self.out.sheet(self.plist_path, 0, 0, self.frames)
