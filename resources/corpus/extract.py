#!/usr/bin/env python3
"""Running Finnish prose from three Debian documentation packages, and its word forms by frequency.

Usage: extract.py UNPACKED_DIR OUT_DIR
UNPACKED_DIR holds one folder a package, each made by `apt-get download PKG` and
`dpkg-deb -x PKG_*.deb UNPACKED_DIR/PKG` (README beside this script names the packages).
Writes OUT_DIR/prose.txt (one paragraph a line, text only) and OUT_DIR/forms.txt
(count, word form: the 10,000 most frequent lower-case forms that libvoikko accepts), and
OUT_DIR/PACKAGE.fi.txt: about 5,000 words of whole sentences in all, spread evenly over each
package's paragraphs, for the real-text test of tests/real_text/.
"""
import ctypes
import gzip
import html.parser
import os
import re
import subprocess
import sys
from collections import Counter

BLOCKS = {"p", "li", "td", "th", "dd", "dt", "h1", "h2", "h3", "h4", "h5", "h6", "div", "br", "tr", "pre", "title"}
SKIP = {"script", "style", "head"}


class Text(html.parser.HTMLParser):
    """The text of an HTML page, one block a line."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lines, self.run, self.skip = [], [], 0

    def flush(self):
        text = " ".join("".join(self.run).split())
        if text:
            self.lines.append(text)
        self.run = []

    def handle_starttag(self, tag, attrs):
        if tag in SKIP:
            self.skip += 1
        if tag in BLOCKS:
            self.flush()

    def handle_endtag(self, tag):
        if tag in SKIP and self.skip:
            self.skip -= 1
        if tag in BLOCKS:
            self.flush()

    def handle_data(self, data):
        if not self.skip:
            self.run.append(data)


def html_lines(path):
    parser = Text()
    with open(path, encoding="utf-8", errors="replace") as f:
        parser.feed(f.read())
    parser.flush()
    return parser.lines


def man_lines(path):
    """A manual page set by groff as plain text, its paragraphs joined to one line each."""
    with gzip.open(path, "rb") as f:
        source = f.read()
    out = subprocess.run(["groff", "-k", "-Tutf8", "-man", "-P-cbou", "-rLL=1000n"], input=source,
                         capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8")).stdout.decode("utf-8", "replace")
    lines, para = [], []
    for raw in out.splitlines():
        line = raw.strip()
        if not line:
            if para:
                lines.append(" ".join(para))
            para = []
        else:
            para.append(line)
    if para:
        lines.append(" ".join(para))
    return lines


def package_lines(root):
    files = []
    for folder, _, names in os.walk(root):
        for name in names:
            files.append(os.path.join(folder, name))
    for path in sorted(files):
        if "/usr/share/doc/" in path and not path.endswith(".html"):
            continue
        if path.endswith(".html"):
            yield from html_lines(path)
        elif "/man/" in path and path.endswith(".gz"):
            yield from man_lines(path)


WORD = re.compile(r"[A-Za-zÅÄÖåäöŠšŽžéü]+(?:[-:][A-Za-zÅÄÖåäöŠšŽžéü]+)*")


# Words that mark a line as English (the help holds untranslated pages), not Finnish.
ENGLISH = {"the", "of", "to", "and", "is", "in", "for", "it", "into", "with", "this", "that", "are",
           "be", "an", "you", "by", "from", "as", "or", "if", "not", "can", "file", "use"}


def finnish_line(words, finnish):
    """A line of running Finnish: three words or more, nearly all of them Finnish, few English."""
    if len(words) < 3:
        return False
    english = sum(w.lower() in ENGLISH for w in words)
    known = sum(finnish(w) for w in words)
    return english * 10 < len(words) and known * 100 >= 85 * len(words)


def main():
    src, out = sys.argv[1], sys.argv[2]
    voikko = ctypes.CDLL("libvoikko.so.1")
    voikko.voikkoInit.restype = ctypes.c_void_p
    voikko.voikkoInit.argtypes = [ctypes.POINTER(ctypes.c_char_p), ctypes.c_char_p, ctypes.c_char_p]
    voikko.voikkoSpellCstr.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    error = ctypes.c_char_p()
    handle = voikko.voikkoInit(ctypes.byref(error), b"fi", None)
    known = {}

    def finnish(word):
        if word not in known:
            known[word] = voikko.voikkoSpellCstr(handle, word.encode("utf-8")) == 1
        return known[word]

    counts = Counter()
    seen = set()
    paragraphs = {}
    with open(os.path.join(out, "prose.txt"), "w", encoding="utf-8") as prose:
        for package in sorted(os.listdir(src)):
            for line in package_lines(os.path.join(src, package)):
                if line in seen:
                    continue
                seen.add(line)
                words = [w for w in WORD.findall(line) if len(w) > 1]
                if not finnish_line(words, finnish):
                    continue
                prose.write(package + "\t" + line + "\n")
                paragraphs.setdefault(package, []).append(line)
                for w in words:
                    if finnish(w):
                        counts[w.lower()] += 1
    with open(os.path.join(out, "forms.txt"), "w", encoding="utf-8") as forms:
        for word, n in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))[:10000]:
            forms.write(f"{n}\t{word}\n")
    sample(paragraphs, out)


SAMPLE_WORDS = {"aptitude-doc-fi": 2000, "manpages-fi": 1500, "libreoffice-help-fi": 1500}
HEADING = re.compile(r"^(?:[A-ZÅÄÖ]{3,} )+(?=\S*[a-zåäö])")


def sample(paragraphs, out):
    """Evenly spaced paragraphs that are whole sentences of 6 to 40 words without markup signs."""
    for package, limit in SAMPLE_WORDS.items():
        lines = []
        for text in paragraphs.get(package, []):
            text = " ".join(HEADING.sub("", text).split())
            if not (6 <= len(text.split()) <= 40 and text.endswith(".") and text[0].isalpha()):
                continue
            if re.search(r"[<>{}=\\|$#@]", text):
                continue
            try:
                text.encode("cp1252")
            except UnicodeEncodeError:
                continue
            lines.append(text)
        total = sum(len(t.split()) for t in lines)
        wanted = len(lines) * limit / total
        chosen = [lines[i] for i in sorted({int(k * len(lines) / wanted) for k in range(int(wanted))})]
        while sum(len(t.split()) for t in chosen) > limit:
            chosen.pop()
        name = package[: -len("-fi")]
        with open(os.path.join(out, name + ".fi.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(chosen) + "\n")


if __name__ == "__main__":
    main()
