#!/usr/bin/env python3
"""Keeps Ofenix's language sources in data/ofenix in step with the authored wording.

    data/ofenix/ofe_LNG.CSV  text table: a heading, then one line per index 0..2385
    data/ofenix/ofe_MLD.CSV  messages: a heading, then one line per number, ascending
    data/ofenix/ofe_DLK.CSV  dialect terms: a heading, then at most 100 keys
    data/ofenix/ofe_AWL.CSV  selection lists: a heading, then one block per list and language

Run by hand, never at build time:

    generators/textsources/text_sources.py [--check] [file.tsv ...]

Without file arguments it reads data/ofenix/text_uses/*.tsv in name order (the glossary
excepted). Every file is tab-separated with a heading line; its columns are: kind, number
or key, sub, German, English, parameters, used for, own choice.

    T  wording of a text-table index
    K  wording of the text-table line with that key; a key the table does not hold yet
       takes the first index that still carries its placeholder and that no T row names
       (reported); once placed, a key keeps its index
    M  wording of a message; a number in sub adds to the message number (the
       explanation lines that follow a message)
    D  a dialect term: German holds the terms of dialects 1, 2 and 3 separated by "|",
       or one term for all three
    L  a line of selection list "number": sub is the value, German and English hold the
       whole selection line in each language
    S  a formula symbol; the symbols live in the program, these rows only record them

One index, key, message, term or list line has exactly one row in all files. A row whose
German is empty or "?" leaves its line alone. Indices never shift: a T row may not name an
index that a key holds. Sources that do not exist yet are created, every index with a
neutral placeholder ("#" and the index) in the German column. The files stay UTF-8; the
build converts them to the code pages the program reads.

Checks before anything is written (--check stops there, and without file arguments also
reports a source that is no longer what the rows would write): "%%" slots agree between German
and English; "[[key]]" names a dialect term; "((...))" is a term placeholder the terminology
engine knows; a list line starts with its value and differs between the languages only in
its text parts (fields 7 to 10).

Selection-list source: lines that start with neither "#" nor ";" are ignored. A block
starts with "#;" list number ";" language code and holds its lines, each ";" followed by the
selection line. Every list has a "DEU" block; an "ENG" block follows it when any English
line differs. A reader that takes the first block of a number gets German; one that knows
the user's language takes that language's block, else English, else German. A class field
that admits a line for several filter codes lists them separated by ",".
"""

import csv
import glob
import os
import re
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
AWL_HEAD = ["Auswahllisten", "Nummer", "Sprache"]

# What the terminology engine resolves between "((" and "))": its term keys and the words
# of its article and pronoun families.
TERM_KEYS = {"werz", "werzk", "werzkk", "abgassystem", "abgasanlage", "abgasanlagek",
             "abgasanlagekk", "abgasleitung", "schornstein", "schornx", "schornxk", "schornxkk"}
ARTICLE_WORDS = set("""der des dem den die das dessen deren denen ein eines einem einen eine
    einer kein keines keinem keinen keine keiner dieser dieses diesem diesen diese welcher
    welchem welchen welche welches jener jenes jenem jenen jene er seiner ihm ihn sie ihrer
    ihnen ihr es sich sein seinem seinen seines ihre ihren""".split())


def placeholder(index):
    return "#%d" % index


def read_lines(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return [line.rstrip("\r\n") for line in f]


# Set by --check: the sources are compared with what would be written instead of written.
COMPARE_ONLY = False
OUT_OF_STEP = []


def write_lines(path, head, rows, min_fields):
    out = [";".join(head)]
    for row in rows:
        fields = list(row)
        while len(fields) > min_fields and fields[-1] == "":
            fields.pop()
        out.append(";".join(fields))
    text = "\r\n".join(out) + "\r\n"
    if COMPARE_ONLY:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() != text:
                OUT_OF_STEP.append(os.path.basename(path))
        return
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def padded(fields, n):
    return fields + [""] * (n - len(fields))


class Problems:
    def __init__(self):
        self.errors = []
        self.notes = []

    def error(self, where, text):
        self.errors.append("%s: %s" % (where, text))

    def note(self, where, text):
        self.notes.append("%s: %s" % (where, text))


def clean(text, where, problems, allow_semicolon=False):
    """A text goes into one field of one line."""
    text = text.strip()
    for bad in ("\t", "\r", "\n") + (() if allow_semicolon else (";",)):
        if bad in text:
            problems.error(where, "%r holds a character a source field cannot: %r" % (text, bad))
    return text


def note(text):
    return text.replace(";", ",").replace("\t", " ").strip()


def check_placeholders(text, where, terms, problems):
    opened = text.count("((")
    closed = text.count("))")
    if opened != closed:
        problems.error(where, "unbalanced term placeholder in %r" % text)
    for inner in re.findall(r"\(\(([^()]*)\)\)", text):
        first = inner.split(",")[0]
        word = re.sub(r"[{}\-]", "", first).strip()
        word = re.sub(r"[SsPp]$", "", word).strip()
        word = re.sub(r"[1-4]$", "", word).strip().lower()
        if word not in TERM_KEYS and word not in ARTICLE_WORDS:
            problems.error(where, "unknown term placeholder ((%s))" % inner)
    for key in re.findall(r"\[\[([^\[\]]*)\]\]", text):
        if key.upper() not in terms:
            problems.error(where, "no dialect term %r" % key)
    if text.count("[[") != text.count("]]"):
        problems.error(where, "unbalanced dialect term in %r" % text)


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
        row = [c.strip() for c in padded(row, 8)[:8]]
        yield "%s:%d" % (os.path.basename(path), n), row


def identity(kind, ident, sub):
    if kind in ("K", "D"):
        return kind, ident.upper(), ""
    if kind == "M":
        return kind, int(ident) + (int(sub) if sub.isdigit() else 0), ""
    if kind == "L":
        return kind, ident, sub
    return kind, ident, ""


def is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def list_line(where, num, sub, german, english, problems):
    g = clean(german, where, problems, allow_semicolon=True).split(";")
    e = clean(english, where, problems, allow_semicolon=True).split(";")
    if len(g) < 7:
        problems.error(where, "list %s: a selection line needs at least 7 fields" % num)
    if g[0] != sub or not is_number(sub):
        problems.error(where, "list %s: the line %r does not start with its value %r" % (num, german, sub))
    if len(g) != len(e):
        problems.error(where, "list %s, %s: %d German and %d English fields" % (num, sub, len(g), len(e)))
    else:
        for i in list(range(0, 6)) + list(range(10, len(g))):
            if g[i] != e[i]:
                problems.error(where, "list %s, %s: field %d differs between the languages" % (num, sub, i + 1))
    return ";".join(g), ";".join(e)


def main(args):
    check_only = "--check" in args
    args = [a for a in args if a != "--check"]
    files = args or sorted(p for p in glob.glob(os.path.join(DATA, "text_uses", "*.tsv"))
                           if not os.path.basename(p).startswith("glossary"))
    lng_path, texts = load_texts()
    mld_path, messages = load_messages()
    dlk_path, terms = load_terms()
    problems = Problems()

    rows = [row for path in files for row in read_tsv(path)]
    seen = {}
    for where, row in rows:
        kind = row[0].upper()
        if kind not in ("T", "K", "M", "D", "L", "S"):
            problems.error(where, "unknown kind %r" % row[0])
            continue
        try:
            ident = identity(kind, row[1], row[2])
        except ValueError:
            problems.error(where, "%s %r %r is not a number" % (kind, row[1], row[2]))
            continue
        if ident in seen:
            problems.error(where, "%s %s %s has a row already at %s" % (ident + (seen[ident],)))
        seen[ident] = where

    # Dialect terms first: the texts are checked against them.
    term_keys = {t[1].upper() for t in terms}
    for where, (kind, ident, _sub, german, _english, *_rest) in rows:
        if kind == "D" and german not in ("", "?"):
            term_keys.add(ident.upper())

    named = {int(r[1]) for _, r in rows if r[0] == "T" and r[1].isdigit()}
    for where, (kind, ident, sub, german, english, params, used, _own) in rows:
        if german in ("", "?") or kind == "S":
            continue
        if kind in ("T", "K", "M"):
            if german.count("%%") != english.count("%%"):
                problems.error(where, "%d parameter slots in German, %d in English" % (german.count("%%"), english.count("%%")))
            if "%%" in german and "%%" not in params:
                problems.note(where, "parameter slots without a note on their parameters")
        if kind in ("T", "K", "M", "L"):
            check_placeholders(german, where, term_keys, problems)
        if kind == "T" and 0 <= int(ident) < LAST_TEXT and texts[int(ident)][LNG_KEY]:
            problems.error(where, "index %s holds the key %s" % (ident, texts[int(ident)][LNG_KEY]))

    def by_key(key):
        for row in texts:
            if row[LNG_KEY].upper() == key.upper():
                return row
        return None

    def free_index():
        for i, row in enumerate(texts):
            if i not in named and row[LNG_KEY] == "" and row[LNG_GERMAN] == placeholder(i):
                return row
        return None

    # Keyed texts last, so that a key only ever takes an index that no row names, even one
    # still waiting for its wording ("?").
    rows.sort(key=lambda r: r[1][0].upper() == "K")
    counts = {"T": 0, "K": 0, "M": 0, "D": 0, "L": 0}
    lists = {}
    for where, (kind, ident, sub, german, english, _params, used, _own) in rows:
        kind = kind.upper()
        if kind not in counts or german in ("", "?"):
            continue
        if kind in ("T", "K", "M"):
            german, english = clean(german, where, problems), clean(english, where, problems)
        if kind == "T":
            index = int(ident)
            if not 0 <= index < LAST_TEXT:
                problems.error(where, "index %d outside 0..%d" % (index, LAST_TEXT - 1))
                continue
            row = texts[index]
        elif kind == "K":
            row = by_key(ident)
            if row is None:
                row = free_index()
                if row is None:
                    problems.error(where, "no free index left for key %s" % ident)
                    continue
                row[LNG_KEY] = clean(ident, where, problems)
                print("%s: key %s placed at index %s" % (where, ident, row[LNG_INDEX]))
        elif kind == "M":
            number = int(ident) + (int(sub) if sub.isdigit() else 0)
            row = messages.setdefault(number, padded(["", str(number)], MLD_GERMAN + 2))
            row[MLD_NOTE] = note(used)
            row[MLD_GERMAN], row[MLD_GERMAN + 1] = german, english
            counts[kind] += 1
            continue
        elif kind == "L":
            lists.setdefault(ident, []).append(list_line(where, ident, sub, german, english, problems))
            counts[kind] += 1
            continue
        else:
            parts = [clean(p, where, problems) for p in german.split("|")]
            parts = (parts * 3)[:3] if len(parts) == 1 else padded(parts, 3)[:3]
            key = clean(ident, where, problems)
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
        problems.error(dlk_path, "%d dialect terms, at most %d are read" % (len(terms), MAX_TERMS))
    for line in problems.notes:
        print("note: " + line)
    if problems.errors:
        for line in problems.errors:
            print("error: " + line, file=sys.stderr)
        sys.exit("%d errors, nothing written" % len(problems.errors))
    # A check of all the files also finds a source edited by hand and no longer in step with
    # its rows: the next run of this script would silently undo that edit.
    if check_only and args:
        print("checked: no errors")
        return
    global COMPARE_ONLY
    COMPARE_ONLY = check_only

    # The end mark in every column the build numbers, so numbering leaves this line alone.
    texts[LAST_TEXT][LNG_GERMAN] = texts[LAST_TEXT][LNG_GERMAN + 1] = "ZZZ"
    write_lines(lng_path, LNG_HEAD, texts, LNG_GERMAN + 1)
    write_lines(mld_path, MLD_HEAD, [messages[n] for n in sorted(messages)], MLD_GERMAN + 1)
    write_lines(dlk_path, DLK_HEAD, terms, 3)
    blocks = []
    for num in sorted(lists, key=float):
        german = [g for g, _ in lists[num]]
        english = [e for _, e in lists[num]]
        blocks.append(["#", num, "DEU"])
        blocks.extend(["", g] for g in german)
        if english != german:
            blocks.append(["#", num, "ENG"])
            blocks.extend(["", e] for e in english)
    write_lines(os.path.join(DATA, "ofe_AWL.CSV"), AWL_HEAD, blocks, 2)
    if check_only:
        if OUT_OF_STEP:
            sys.exit("not in step with the rows of text_uses (edited by hand?): " + ", ".join(OUT_OF_STEP))
        print("checked: no errors, the sources are in step with the rows")
        return
    placeholders = sum(1 for i, row in enumerate(texts) if row[LNG_GERMAN] == placeholder(i))
    print("applied: %d texts, %d keyed texts, %d messages, %d dialect terms, %d list lines in %d lists "
          "from %d files; %d indices keep their placeholder"
          % (counts["T"], counts["K"], counts["M"], counts["D"], counts["L"], len(lists), len(files), placeholders))


if __name__ == "__main__":
    main(sys.argv[1:])
