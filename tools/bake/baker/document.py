"""Wraps SVG fragments into documents, adding the gradients, clips and filters that they refer to."""

import re

from .job import digest

_REFERENCE = re.compile(r"#(def-[0-9a-f]{10})")
_definitions = {}


def define(tag, attributes, content=""):
    """Registers an element for <defs> and returns its id, which depends on nothing but the element."""
    name = "def-" + digest(tag, attributes, content)[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return name


def document(width, height, body, scale=1):
    used = set()
    pending = set(_REFERENCE.findall(body))
    while pending:
        name = pending.pop()
        used.add(name)
        pending.update(set(_REFERENCE.findall(_definitions[name])) - used)
    definitions = "".join(_definitions[name] for name in sorted(used))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{round(width * scale)}" height="{round(height * scale)}" viewBox="0 0 {width} {height}" '
            f'preserveAspectRatio="none"><defs>{definitions}</defs>{body}</svg>')
