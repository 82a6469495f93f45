#!/usr/bin/env python3
"""Puts the desktop program's help (ui/help/Zarmi.hlp, an HTML page in UTF-8) into the page.

Only the help's body goes in, through a list of plain tags: the page's policy allows no inline
style or script, and the help's anchors (<a name>) become ids on their headings so that its own
contents links still lead there. Its first <h2> names the help dialog.

Usage: help_to_html.py HELP_FILE TEMPLATE > index.html
"""
import html
import sys
from html.parser import HTMLParser

KEPT_TAGS = {"h2", "h3", "h4", "p", "b", "strong", "i", "em", "ul", "ol", "li", "table", "tr",
             "td", "th", "br", "a", "tt", "code"}
VOID_TAGS = {"br"}
PLACEHOLDER = "<!-- help -->"


class HelpBody(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.out = []
        self.in_body = False
        self.skipping = 0  # inside <script> or <style>, whose text is never shown
        self.open_heading = None  # index in out of the last heading's start tag
        self.titled = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "body":
            self.in_body = True
            return
        if tag in ("script", "style"):
            self.skipping += 1
            return
        if not self.in_body or self.skipping or tag not in KEPT_TAGS:
            return
        if tag == "a":
            name = attrs.get("name") or attrs.get("id")
            href = attrs.get("href", "")
            if name and self.open_heading is not None:
                self.out[self.open_heading] = self.out[self.open_heading][:-1] + \
                    ' id="%s">' % html.escape(name)
                self.out.append("<span>")  # keeps the end tag paired
                return
            if href.startswith("#"):
                self.out.append('<a href="%s">' % html.escape(href))
            else:
                self.out.append("<span>")  # the help links nowhere outside itself
            return
        if tag in ("h2", "h3", "h4"):
            self.open_heading = len(self.out)
            if tag == "h2" and not self.titled:
                self.titled = True
                self.out.append('<h2 id="help-title">')
                return
        self.out.append("<%s>" % tag)

    def handle_endtag(self, tag):
        if tag == "body":
            self.in_body = False
            return
        if tag in ("script", "style"):
            self.skipping = max(0, self.skipping - 1)
            return
        if not self.in_body or self.skipping or tag not in KEPT_TAGS or tag in VOID_TAGS:
            return
        if tag == "a":
            self.out.append("</a>" if self.out_has_open_link() else "</span>")
            return
        if tag in ("h2", "h3", "h4"):
            self.open_heading = None
        self.out.append("</%s>" % tag)

    def out_has_open_link(self):
        for piece in reversed(self.out):
            if piece.startswith("<a "):
                return True
            if piece in ("</a>", "<span>"):
                return False
        return False

    def handle_data(self, data):
        if self.in_body and not self.skipping:
            self.out.append(html.escape(data, quote=False))


def main():
    help_file, template = sys.argv[1], sys.argv[2]
    with open(help_file, encoding="utf-8") as f:
        parser = HelpBody()
        parser.feed(f.read())
        parser.close()
    body = "".join(parser.out).strip()
    if not parser.titled:
        sys.exit("help_to_html.py: %s has no <h2> to name the help by" % help_file)
    with open(template, encoding="utf-8") as f:
        page = f.read()
    if page.count(PLACEHOLDER) != 1:
        sys.exit("help_to_html.py: %s must hold %s once" % (template, PLACEHOLDER))
    sys.stdout.write(page.replace(PLACEHOLDER, body))


if __name__ == "__main__":
    main()
