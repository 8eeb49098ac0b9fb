#!/usr/bin/env python3
"""Writes the table of HTML's named character references, one name per character, from the
list Python's html.entities keeps of the HTML standard's references."""
import html.entities as entities

names = {}
for name, text in entities.html5.items():
    if not name.endswith(";") or len(text) != 1:
        continue
    code = ord(text)
    if code < 0x80 and text not in "&<>\"":
        continue
    names.setdefault(code, []).append(name[:-1])

def preferred(code, candidates):
    classic = entities.codepoint2name.get(code)
    if classic in candidates:
        return classic
    return sorted(candidates, key=lambda n: (len(n), n.swapcase()))[0]

print("// The HTML standard's named character references, one name for each character that has")
print("// one (the HTML 4 name where there is one, else the shortest). Data from the WHATWG HTML")
print("// standard's list of named references (as Python's html.entities carries it), written by")
print("// platform/inspect/tools/gen_html_names.py.")
for code in sorted(names):
    print(f'{{0x{code:04X}, "{preferred(code, names[code])}"}},')
