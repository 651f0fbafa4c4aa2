# PDFs for the tests that drive whole programs, written by hand so that they need nothing else:
# pages of Helvetica text, one content stream each.


def text_pdf(path, contents, width=612, height=792):
    """Writes a PDF of one page per content stream in `contents` (bytes), font /F1."""
    count = len(contents)
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
               b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
                   b" ".join(b"%d 0 R" % (4 + 2 * i) for i in range(count)), count),
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
    for i, content in enumerate(contents):
        objects.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] "
                       b"/Resources << /Font << /F1 3 0 R >> >> /Contents %d 0 R >>" % (
                           width, height, 5 + 2 * i))
        objects.append(b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream")
    out = bytearray(b"%PDF-1.7\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, xref)
    with open(path, "wb") as f:
        f.write(out)


def line_pdf(path, text):
    """One letter-size page with one line of text (ASCII, no parentheses)."""
    text_pdf(path, [b"BT /F1 18 Tf 72 700 Td (%s) Tj ET" % text.encode("ascii")])


def numbered_pdf(path, count):
    """`count` small pages (200 x 300) saying "page N"."""
    text_pdf(path, [b"BT /F1 24 Tf 40 150 Td (page %d) Tj ET" % (n + 1) for n in range(count)],
             200, 300)
