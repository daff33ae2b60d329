#!/usr/bin/env python3
"""Keeps Ofenix's language sources in data/ofenix in step with the authored wording.

    data/ofenix/ofe_LNG.CSV  text table: a heading, then one line per index 0..2385
    data/ofenix/ofe_MLD.CSV  messages: a heading, then one line per number, ascending
    data/ofenix/ofe_DLK.CSV  dialect terms: a heading, then at most 100 keys

Run by hand, never at build time:

    tools/textsources/text_sources.py [file.tsv ...]

Without arguments it reads data/ofenix/text_uses/*.tsv in name order. Every file is
tab-separated with a heading line; its columns are: kind, number or key, sub, German,
English, parameters, used for, own choice.

    T  wording of a text-table index
    K  wording of the text-table line with that key; a key the table does not hold yet
       takes the first index that still carries its placeholder and that no T row
       names (reported)
    M  wording of a message; a number in sub adds to the message number (the
       explanation lines that follow a message)
    D  a dialect term: German holds the terms of dialects 1, 2 and 3 separated by "|",
       or one term for all three

A row whose German is empty or "?" leaves its line alone; later rows win over earlier
ones. Sources that do not exist yet are created, every index with a neutral
placeholder ("#" and the index) in the German column. The files stay UTF-8; the build
converts each language column to its code page.
"""

import csv
import glob
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data", "ofenix")
LANGUAGES = ["DEU", "ENG", "FRA", "ITA", "SPA", "POR", "NLD", "DAN", "SVE", "NOR",
             "FIN", "UNG", "POL", "TUR", "RUS", "SLK", "SLO", "CZE", "EUR"]
LAST_TEXT = 2385
MAX_TERMS = 100

# Fixed columns: the empty first field, then per file the fields before the German text.
LNG_HEAD = ["Text", "Schluessel", "Index", "Verwendung", "-"] + LANGUAGES
LNG_KEY, LNG_INDEX, LNG_NOTE, LNG_GERMAN = 1, 2, 3, 5
MLD_HEAD = ["Meldung", "Nummer", "Sprachliste", "Verwendung"] + LANGUAGES
MLD_NUMBER, MLD_NOTE, MLD_GERMAN = 1, 3, 4
DLK_HEAD = ["Begriff", "Schluessel", "Dialekt 1", "Dialekt 2", "Dialekt 3"]


def placeholder(index):
    return "#%d" % index


def read_lines(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return [line.rstrip("\r\n") for line in f]


def write_lines(path, head, rows, min_fields):
    out = [";".join(head)]
    for row in rows:
        fields = list(row)
        while len(fields) > min_fields and fields[-1] == "":
            fields.pop()
        out.append(";".join(fields))
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")


def padded(fields, n):
    return fields + [""] * (n - len(fields))


def clean(text, what):
    """A text goes into one ";"-field of one line."""
    text = text.strip()
    for bad in (";", "\t", "\r", "\n"):
        if bad in text:
            sys.exit("%s: %r holds a character a source field cannot: %r" % (what, text, bad))
    return text


def note(text):
    return text.replace(";", ",").replace("\t", " ").strip()


def load_texts():
    path = os.path.join(DATA, "ofe_LNG.CSV")
    if not os.path.exists(path):
        rows = [["", "", str(i), "", "", placeholder(i), ""] for i in range(LAST_TEXT + 1)]
        rows[LAST_TEXT][LNG_KEY] = "ENDE"
        return path, rows
    rows = [padded(line.split(";"), LNG_GERMAN + 2) for line in read_lines(path)[1:] if line.startswith(";")]
    if len(rows) != LAST_TEXT + 1:
        sys.exit("%s: %d text lines, expected %d" % (path, len(rows), LAST_TEXT + 1))
    return path, rows


def load_messages():
    path = os.path.join(DATA, "ofe_MLD.CSV")
    rows = {}
    if os.path.exists(path):
        for line in read_lines(path)[1:]:
            if line.startswith(";"):
                fields = padded(line.split(";"), MLD_GERMAN + 2)
                rows[int(fields[MLD_NUMBER])] = fields
    return path, rows


def load_terms():
    path = os.path.join(DATA, "ofe_DLK.CSV")
    rows = []
    if os.path.exists(path):
        rows = [padded(line.split(";"), 5) for line in read_lines(path)[1:] if line.startswith(";")]
    return path, rows


def read_tsv(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    for n, row in enumerate(rows[1:], start=2):
        row = padded(row, 8)[:8]
        yield "%s:%d" % (os.path.basename(path), n), row


def main(args):
    files = args or sorted(glob.glob(os.path.join(DATA, "text_uses", "*.tsv")))
    lng_path, texts = load_texts()
    mld_path, messages = load_messages()
    dlk_path, terms = load_terms()

    def by_key(key):
        for row in texts:
            if row[LNG_KEY].upper() == key.upper():
                return row
        return None

    # Keyed texts last, so that a key only ever takes an index that no row names, even one
    # still waiting for its wording ("?").
    rows = [row for path in files for row in read_tsv(path)]
    rows.sort(key=lambda r: r[1][0].strip().upper() == "K")
    named = {int(r[1]) for _, r in rows if r[0].strip().upper() == "T" and r[1].strip().isdigit()}

    def free_index():
        for i, row in enumerate(texts):
            if i not in named and row[LNG_KEY] == "" and row[LNG_GERMAN] == placeholder(i):
                return row
        return None

    counts = {"T": 0, "K": 0, "M": 0, "D": 0}
    for where, (kind, ident, sub, german, english, _params, used, _own) in rows:
        kind = kind.strip().upper()
        german = german.strip()
        if kind not in counts or german in ("", "?"):
            continue
        if kind in ("T", "K", "M"):
            german, english = clean(german, where), clean(english, where)
        if kind == "T":
            index = int(ident)
            if not 0 <= index < LAST_TEXT:
                sys.exit("%s: index %d outside 0..%d" % (where, index, LAST_TEXT - 1))
            row = texts[index]
        elif kind == "K":
            row = by_key(ident.strip())
            if row is None:
                row = free_index()
                if row is None:
                    sys.exit("%s: no free index left for key %s" % (where, ident))
                row[LNG_KEY] = clean(ident, where)
                print("%s: key %s placed at index %s" % (where, ident.strip(), row[LNG_INDEX]))
        elif kind == "M":
            number = int(ident) + (int(sub) if sub.strip().isdigit() else 0)
            row = messages.setdefault(number, padded(["", str(number)], MLD_GERMAN + 2))
            row[MLD_NOTE] = note(used)
            row[MLD_GERMAN], row[MLD_GERMAN + 1] = german, english
            counts[kind] += 1
            continue
        else:
            parts = [clean(p, where) for p in german.split("|")]
            parts = (parts * 3)[:3] if len(parts) == 1 else padded(parts, 3)[:3]
            key = clean(ident, where)
            for term in terms:
                if term[1].upper() == key.upper():
                    term[2:5] = parts
                    break
            else:
                terms.append(["", key] + parts)
            counts[kind] += 1
            continue
        row[LNG_NOTE] = note(used)
        row[LNG_GERMAN], row[LNG_GERMAN + 1] = german, english
        counts[kind] += 1

    if len(terms) > MAX_TERMS:
        sys.exit("%d dialect terms, at most %d are read" % (len(terms), MAX_TERMS))
    # The end mark in every column the build numbers, so numbering leaves this line alone.
    texts[LAST_TEXT][LNG_GERMAN] = texts[LAST_TEXT][LNG_GERMAN + 1] = "ZZZ"
    write_lines(lng_path, LNG_HEAD, texts, LNG_GERMAN + 1)
    write_lines(mld_path, MLD_HEAD, [messages[n] for n in sorted(messages)], MLD_GERMAN + 1)
    write_lines(dlk_path, DLK_HEAD, terms, 3)
    print("applied: %d texts, %d keyed texts, %d messages, %d dialect terms from %d files"
          % (counts["T"], counts["K"], counts["M"], counts["D"], len(files)))


if __name__ == "__main__":
    main(sys.argv[1:])
