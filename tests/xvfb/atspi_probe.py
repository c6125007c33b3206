#!/usr/bin/python3
"""Reads what the running program shows through the accessibility bus (AT-SPI).

The Xvfb scenarios call it to wait for a window, a text or a number of list rows, to read the
rows of a list, and to press a button or menu item by the name a user sees. Every wait polls
the accessible tree until the condition holds or the time limit passes; it never sleeps a fixed
time and then looks once.

Usage: atspi_probe.py [--app NAME] [--timeout SECONDS] COMMAND ...
  wait ROLE NAME_RE [IN_RE]      wait until an object of ROLE whose name matches NAME_RE is
                                 showing (inside a window whose title matches IN_RE); prints name
  gone ROLE NAME_RE [IN_RE]      wait until no such object is showing
  texts IN_RE                    print the names of the labels in the window matching IN_RE
  rows LIST [IN_RE]              print the rows of the list named LIST, cells joined by TABs
  wait-rows LIST COUNT [IN_RE]   wait until the list named LIST has COUNT rows, then print them
  press ROLE NAME_RE [IN_RE]     run the default action of the object (button, menu item)
  set-text ROLE NAME_RE TEXT [IN_RE]  replace the text of an editable object
  extents ROLE NAME_RE [IN_RE]   print x y width height of the object on the screen
  value ROLE NAME_RE [IN_RE]     print the text the object holds (a box's contents)
  menu ITEM...                   run the menu bar command reached through the items named
  dump [IN_RE]                   print the tree of showing objects, for writing a scenario
ROLE is an AT-SPI role name ("push button", "menu item", "label", "tree", "dialog", ...) or
"*" for any. Exits 1 with a message on stderr when a condition is not met in time.
"""

import argparse
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WINDOW_ROLES = {"frame", "dialog", "window", "alert", "file chooser"}


def children(node):
    try:
        count = node.get_child_count()
    except Exception:  # the object went away while we looked
        return []
    result = []
    for index in range(count):
        try:
            child = node.get_child_at_index(index)
        except Exception:
            continue
        if child is not None:
            result.append(child)
    return result


def name_of(node):
    try:
        return node.get_name() or ""
    except Exception:
        return ""


def role_of(node):
    try:
        return node.get_role_name() or ""
    except Exception:
        return ""


def showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except Exception:
        return False


def applications(app_name):
    desktop = Atspi.get_desktop(0)
    return [app for app in children(desktop) if name_of(app) == app_name]


def windows(app_name, title_re):
    """The showing top-level windows of the application whose title matches title_re."""
    pattern = re.compile(title_re) if title_re else None
    found = []
    for app in applications(app_name):
        for window in children(app):
            if role_of(window) not in WINDOW_ROLES or not showing(window):
                continue
            if pattern is None or pattern.search(name_of(window)):
                found.append(window)
    return found


def descendants(node, depth=0):
    yield node
    if depth > 25:
        return
    for child in children(node):
        yield from descendants(child, depth + 1)


def find_all(app_name, role, name_re, title_re):
    pattern = re.compile(name_re)
    for window in windows(app_name, title_re):
        for node in descendants(window):
            if role != "*" and role_of(node) != role:
                continue
            # A menu's items stay in the tree while the menu is closed, and can still be run.
            visible = role_of(node) in WINDOW_ROLES | {"menu item"} or showing(node)
            if visible and pattern.search(name_of(node)):
                yield node


def find_one(app_name, role, name_re, title_re):
    return next(find_all(app_name, role, name_re, title_re), None)


def poll(timeout, condition, what):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value is not None and value is not False:
            return value
        if time.monotonic() > deadline:
            sys.exit(f"atspi_probe: timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


def table_rows(node):
    table = node.get_table() if hasattr(node, "get_table") else None
    if table is None:
        table = node
    rows = []
    n_rows = Atspi.Table.get_n_rows(table)
    n_columns = Atspi.Table.get_n_columns(table)
    for row in range(n_rows):
        cells = []
        for column in range(n_columns):
            cell = Atspi.Table.get_accessible_at(table, row, column)
            cells.append(name_of(cell) if cell is not None else "")
        rows.append("\t".join(cells))
    return rows


def press(node):
    # A command that opens a modal dialog answers only when the dialog closes: the action has
    # been delivered by then, so a reply that does not come in time is not a failure.
    Atspi.set_timeout(300, -1)
    try:
        Atspi.Action.do_action(node, 0)
    except gi.repository.GLib.GError as error:
        if "Did not receive a reply" not in str(error):
            raise


def dump(node, depth):
    if depth > 0 and not showing(node) and role_of(node) != "menu item":
        return
    print("  " * depth + f"{role_of(node)}: {name_of(node)!r}")
    for child in children(node):
        dump(child, depth + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="kasuberu")
    parser.add_argument("--timeout", type=float, default=20.0)
    parser.add_argument("command")
    parser.add_argument("args", nargs="*")
    options = parser.parse_args()
    app, timeout, args = options.app, options.timeout, options.args

    def title_arg(index):
        return args[index] if len(args) > index else None

    if options.command == "wait":
        node = poll(timeout, lambda: find_one(app, args[0], args[1], title_arg(2)),
                    f"{args[0]} /{args[1]}/")
        print(name_of(node))
    elif options.command == "gone":
        poll(timeout, lambda: find_one(app, args[0], args[1], title_arg(2)) is None,
             f"{args[0]} /{args[1]}/ to go")
    elif options.command == "texts":
        window = poll(timeout, lambda: next(iter(windows(app, args[0])), None), f"window /{args[0]}/")
        for node in descendants(window):
            if role_of(node) == "label" and name_of(node):
                print(name_of(node))
    elif options.command == "rows":
        node = poll(timeout, lambda: find_one(app, "*", f"^{re.escape(args[0])}$", title_arg(1)),
                    f"list {args[0]}")
        for row in table_rows(node):
            print(row)
    elif options.command == "wait-rows":
        wanted = int(args[1])

        def rows_when_counted():
            node = find_one(app, "*", f"^{re.escape(args[0])}$", title_arg(2))
            if node is None:
                return None
            rows = table_rows(node)
            return rows if len(rows) == wanted else None

        for row in poll(timeout, rows_when_counted, f"{wanted} rows in {args[0]}"):
            print(row)
    elif options.command == "press":
        node = poll(timeout, lambda: find_one(app, args[0], args[1], title_arg(2)),
                    f"{args[0]} /{args[1]}/")
        press(node)
    elif options.command == "set-text":
        node = poll(timeout, lambda: find_one(app, args[0], args[1], title_arg(3)),
                    f"{args[0]} /{args[1]}/")
        Atspi.EditableText.set_text_contents(node, args[2])
    elif options.command == "extents":
        node = poll(timeout, lambda: find_one(app, args[0], args[1], title_arg(2)),
                    f"{args[0]} /{args[1]}/")
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        print(box.x, box.y, box.width, box.height)
    elif options.command == "value":
        node = poll(timeout, lambda: find_one(app, args[0], args[1], title_arg(2)),
                    f"{args[0]} /{args[1]}/")
        print(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)))
    elif options.command == "menu":
        def menu_item():
            level = [n for w in windows(app, None) for n in descendants(w)
                     if role_of(n) == "menu bar"]
            node = None
            for item_name in args:
                candidates = [c for parent in level for c in descendants(parent)
                              if role_of(c) == "menu item" and name_of(c) == item_name]
                if not candidates:
                    return None
                node = candidates[0]
                level = [node]
            return node

        press(poll(timeout, menu_item, "menu " + " → ".join(args)))
    elif options.command == "dump":
        for window in windows(app, title_arg(0)):
            dump(window, 0)
    else:
        parser.error(f"unknown command {options.command}")


if __name__ == "__main__":
    main()
