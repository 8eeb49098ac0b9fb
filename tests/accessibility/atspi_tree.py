#!/usr/bin/env python3
"""Reads a running program's accessible tree through AT-SPI, as a screen reader does, and
checks what it must hold. Usage: atspi_tree.py PROGRAM. Exit 0 when every check holds."""
import sys
import time

import pyatspi

WAIT_SECONDS = 20


def find_application(name):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def by_name(app, name):
    return [node for node in walk(app) if node.name == name]


def check(condition, message, failures):
    if not condition:
        failures.append(message)


def check_bytelab(app, failures):
    for name, roles in [("Input Byte Sequence", {"text"}), ("Input Sentence", {"text"}),
                        ("Select Font", {"list"}), ("Bold ON", {"radio button"}),
                        ("Strikethrough OFF", {"radio button"}),
                        ("Byte sequence picture", {"image"}), ("Sentence picture", {"image"}),
                        ("Show this Byte Sequence", {"push button"})]:
        nodes = by_name(app, name)
        check(any(node.getRoleName() in roles for node in nodes),
              f"no {roles} named {name!r}: {[n.getRoleName() for n in nodes]}", failures)
    check(not by_name(app, "pic(1)"), "a picture box is still called pic(1)", failures)
    # Each switch's group reads ON before OFF, the groups in their order.
    radios = [node.name for node in walk(app) if node.getRoleName() == "radio button"]
    expected = [f"{style} {state}" for style in ("Bold", "Italic", "Underline", "Strikethrough")
                for state in ("ON", "OFF")]
    check(radios == expected, f"the switches read {radios!r}", failures)
    check_show_is_announced(app, failures)


def check_show_is_announced(app, failures):
    """Presses Show as a screen reader user does and listens for the picture's new text."""
    from gi.repository import GLib

    buttons = [node for node in by_name(app, "Show this Byte Sequence")
               if node.getRoleName() == "push button"]
    if not buttons:
        return
    heard = []

    def listener(event):
        if event.source is not None and event.source.name == "Byte sequence picture":
            heard.append(event.any_data)

    pyatspi.Registry.registerEventListener(listener, "object:text-changed:insert")
    loop = GLib.MainLoop()

    def press():
        buttons[0].queryAction().doAction(0)
        return False

    def heard_or_waiting():
        if heard:
            loop.quit()
        return not heard

    GLib.timeout_add(300, press)
    GLib.timeout_add(100, heard_or_waiting)
    GLib.timeout_add(WAIT_SECONDS * 1000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(listener, "object:text-changed:insert")
    check(any("Hola" in str(text) for text in heard),
          f"the Show click was not announced: heard {heard!r}", failures)


def check_samplepage(app, failures):
    documents = [node for node in walk(app) if node.getRoleName() == "document frame"]
    check(len(documents) == 1, f"{len(documents)} documents instead of the page", failures)
    if documents:
        text = text_of(documents[0])
        check("«Combien coûte ce vin?»" in text, f"the page reads {text[:80]!r}", failures)
        check(text.endswith("大建造物"), "the gloss does not end the page", failures)


def check_charsetgrid(app, failures):
    lists = [node for node in by_name(app, "Select Font") if node.getRoleName() == "list"]
    check(len(lists) == 1, "no list named 'Select Font'", failures)
    if not lists:
        return
    arial = [node for node in walk(lists[0]) if node.name == "Arial"]
    check(len(arial) == 1, "no entry Arial in the list", failures)
    if not arial:
        return
    action = arial[0].queryAction()
    action.doAction(0)  # picks it, as a screen reader user does
    deadline = time.monotonic() + WAIT_SECONDS
    table = None
    while table is None and time.monotonic() < deadline:
        tables = [node for node in walk(app) if node.getRoleName() == "table"]
        table = tables[0].queryTable() if tables and tables[0].queryTable().nRows else None
        time.sleep(0.2)
    check(table is not None, "no table after picking Arial", failures)
    if table is None:
        return
    check((table.nRows, table.nColumns) == (14, 16),
          f"a table of {table.nRows} x {table.nColumns}", failures)
    check(table.getRowDescription(12) == "E0", f"row 12 is {table.getRowDescription(12)!r}",
          failures)
    cell = table.getAccessibleAt(12, 9)
    check(cell is not None and cell.name == "é", "cell E9 does not read é", failures)
    check(cell is not None and cell.description.startswith("0xE9\nU+00E9"),
          "cell E9 has not its tooltip as description", failures)


def main():
    program = sys.argv[1]
    app = find_application(program)
    if app is None:
        print(f"FAIL: {program} did not appear on the accessibility bus", file=sys.stderr)
        return 1
    failures = []
    {"bytelab": check_bytelab, "samplepage": check_samplepage,
     "charsetgrid": check_charsetgrid}[program](app, failures)
    for failure in failures:
        print(f"FAIL: {program}: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
