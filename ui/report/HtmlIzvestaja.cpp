/*
 * Builds an HTML document from a StranicaModel and hands it back as a string or writes it to a
 * file. htmlIzvestaja asks the model for pages by index until it gets none, and appends their
 * elements to one UTF-8 buffer, turning twips into CSS pixels on the way. Texts and pictures go
 * out in the order of the page's items, while lines and boxes are gathered and follow as one SVG
 * at the page's end. One StilTeksta lives as long as the document, so that equal text styles are
 * put together once. Pictures are embedded, so the result needs no files beside it.
 */
#include "ui/report/HtmlIzvestaja.h"

#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryFile>
#include <cstdio>
#include <deque>

namespace zorel::report {
namespace {

// Twips as CSS pixels of a 96 dpi screen, to two decimals. twips * 20 / 3 hundredths is never
// halfway between two, so whole numbers round it as the decimal conversion does.
void dodajPiksele(QByteArray& out, int twips) {
    // Below zero the integer division further down would truncate towards zero and round wrongly,
    // so these values take the slower conversion by Qt.
    if (twips < 0) {
        out += QByteArray::number(twips / 15.0, 'f', 2);
    } else {
        // Adding 1 before dividing by 3 rounds to the nearest: a remainder of 1 still falls down,
        // a remainder of 2 goes up. 100 twips give 2001 / 3 = 667, written "6.67"; 5 twips give
        // 101 / 3 = 33, written "0.33".
        const long long stotih = (20LL * twips + 1) / 3;
        char cifre[24];
        // The digits are made from the last to the first, so k walks back from the end of the
        // buffer. The largest int gives 9 whole digits, a point and 2 decimals, well within 24.
        char* k = cifre + sizeof cifre;
        *--k = char('0' + stotih % 10);
        *--k = char('0' + stotih / 10 % 10);
        *--k = '.';
        long long celih = stotih / 100;
        // The body runs at least once, so a value under one pixel still gets its leading zero, as
        // in "0.33".
        do {
            *--k = char('0' + celih % 10);
            celih /= 10;
        } while (celih > 0);
        out.append(k, cifre + sizeof cifre - k);
    }
    out += "px";
}

// The same text as a QString, for the places that fill a template with arg().
QString uPikselima(int twips) {
    QByteArray p;
    dodajPiksele(p, twips);
    return QString::fromLatin1(p);
}

// "#rrggbb"; the alpha of the colour is dropped.
QString boja(const QColor& c) { return c.name(QColor::HexRgb); }

// Levo and Podrazumevano both end in the default branch and give "left".
QLatin1String poravnanje(Poravnanje p) {
    switch (p) {
        case Poravnanje::Desno:
            return QLatin1String("right");
        case Poravnanje::Centar:
            return QLatin1String("center");
        default:
            return QLatin1String("left");
    }
}

// The text escaped for HTML, every line break ("\r\n", "\r" or "\n") a "<br>", in UTF-8.
void dodajTekst(QByteArray& out, const QString& t) {
    const qsizetype n = t.size();
    // Characters from od up to i wait to be converted together. For "aš<b" the "a" is written at
    // once, "š" waits, "<" first flushes it and then writes "&lt;", and "b" goes straight out
    // again.
    qsizetype od = 0;  // the first character not yet written
    const auto prepisi = [&](qsizetype do_) {
        if (do_ > od) out += QStringView(t).mid(od, do_ - od).toUtf8();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t.at(i).unicode();
        const char* zamena = nullptr;
        switch (c) {
            case u'<':
                zamena = "&lt;";
                break;
            case u'>':
                zamena = "&gt;";
                break;
            case u'&':
                zamena = "&amp;";
                break;
            case u'"':
                zamena = "&quot;";
                break;
            case u'\r':
            case u'\n':
                zamena = "<br>";
                break;
            default:
                // The shortcut holds only while nothing waits before i; otherwise this character
                // would overtake the waiting ones. After a non-ASCII character the run therefore
                // grows until the next replaced character or the end, which also keeps surrogate
                // pairs whole for toUtf8.
                if (c < 0x80 && od == i) {  // plain ASCII straight through
                    out += char(c);
                    od = i + 1;
                }
                continue;
        }
        prepisi(i);
        out += zamena;
        // The "\n" of a "\r\n" pair is skipped before od is set, so the pair gives one "<br>" and
        // the "\n" is not copied either.
        if (c == u'\r' && i + 1 < n && t.at(i + 1) == u'\n') ++i;
        od = i + 1;
    }
    prepisi(n);
}

// The style of a text item after its place, up to the opening tag's end, made once for each
// font, colour, alignment and wrapping of a document (a page has a handful of them).
class StilTeksta {
  public:
    // Looks for a stored style with the same properties and builds one if there is none. Whatever
    // the style string depends on has to be compared here too, or items would get the style of
    // another one.
    const QByteArray& za(const Stavka& s) {
        for (const Stil& z : stilovi_)
            if (s.font.velicina == z.font.velicina && s.font.podebljan == z.font.podebljan &&
                s.font.kurziv == z.font.kurziv && s.prelom == z.prelom &&
                s.poravnanje == z.poravnanje && s.boja == z.boja && s.font.ime == z.font.ime)
                return z.tekst;
        // The string starts with ";" because dodajHtmlTeksta has just written the height, and it
        // ends by closing the attribute and the tag. The family comes from Crtac::porodicaFonta,
        // the same mapping that Crtac offers for its own fonts.
        const QString t =
            QStringLiteral(";font-family:'") + Crtac::porodicaFonta(s.font.ime) +
            QStringLiteral("';font-size:") + QString::number(s.font.velicina) +
            QStringLiteral("pt;font-weight:") +
            (s.font.podebljan ? QLatin1String("bold") : QLatin1String("normal")) +
            QStringLiteral(";font-style:") +
            (s.font.kurziv ? QLatin1String("italic") : QLatin1String("normal")) +
            QStringLiteral(";color:") + boja(s.boja) + QStringLiteral(";text-align:") +
            poravnanje(s.poravnanje) + QStringLiteral(";white-space:") +
            (s.prelom ? QLatin1String("pre-wrap") : QLatin1String("pre")) + QStringLiteral("\">");
        stilovi_.push_back({s.font, s.boja, s.poravnanje, s.prelom, t.toUtf8()});
        return stilovi_.back().tekst;
    }

  private:
    struct Stil {
        Font font;
        QColor boja;
        Poravnanje poravnanje;
        bool prelom;
        QByteArray tekst;
    };
    // push_back on a deque does not move its elements, which a vector would do when it grows.
    std::deque<Stil> stilovi_;  // the references handed out stay valid
};

// Writes the place itself, as it differs from item to item, and leaves the rest of the opening tag
// to stil. t is passed apart from s because the caller has already got it from the model.
void dodajHtmlTeksta(QByteArray& out, const Stavka& s, const QString& t, StilTeksta& stil) {
    out += "<div class=\"t\" style=\"left:";
    dodajPiksele(out, s.mesto.left());
    out += ";top:";
    dodajPiksele(out, s.mesto.top());
    out += ";width:";
    dodajPiksele(out, s.mesto.width());
    out += ";height:";
    dodajPiksele(out, s.mesto.height());
    out += stil.za(s);
    dodajTekst(out, t);
    out += "</div>\n";
}

// A picture in memory goes before the file. When neither gives an image the result is empty and
// the page gets no element for it.
QString htmlSlike(const Stavka& s) {
    QImage img = s.slika;
    if (img.isNull() && !s.putanja.isEmpty() && QFile::exists(s.putanja)) img.load(s.putanja);
    if (img.isNull()) return {};
    QByteArray png;
    // The buffer writes straight into png, which must outlive it.
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return QStringLiteral(
               "<img style=\"position:absolute;left:%1;top:%2;width:%3;height:%4\" "
               "src=\"data:image/png;base64,%5\">\n")
        .arg(uPikselima(s.mesto.left()), uPikselima(s.mesto.top()), uPikselima(s.mesto.width()),
             uPikselima(s.mesto.height()), QString::fromLatin1(png.toBase64()));
}

// The document in UTF-8.
QByteArray htmlIzvestaja(StranicaModel& model, const QString& naslov) {
    const QString w = uPikselima(model.sirinaPapira()), h = uPikselima(model.visinaPapira());
    QByteArray out;
    out.reserve(64 * 1024);
    out += QStringLiteral(
               "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
               "<style>\n.s{position:relative;overflow:hidden;background:#fff;margin:0 auto "
               "12px auto;border:1px solid #ccc}\n.t{position:absolute;overflow:hidden;"
               "line-height:1.15}\n</style>\n</head>\n<body>\n")
               .arg(naslov.toHtmlEscaped())
               .toUtf8();
    StilTeksta stil;
    // There is no page count to ask for beforehand: a null page ends the loop, and a model without
    // pages gives a document with an empty body.
    for (int i = 0;; ++i) {
        const std::shared_ptr<const Stranica> st = model.stranica(i);
        if (!st) break;
        out +=
            QStringLiteral("<div class=\"s\" style=\"width:%1;height:%2\">\n").arg(w, h).toUtf8();
        // The SVG shapes of this page. They are put after the texts and pictures, so a line
        // crossing a text is painted over it.
        QString crte;
        for (const Stavka& s : st->stavke) {
            switch (s.vrsta) {
                case Stavka::Tekst: {
                    const QString t = model.tekst(s);
                    if (!t.isEmpty()) dodajHtmlTeksta(out, s, t, stil);
                    break;
                }
                case Stavka::Linija:
                    // 15 twips are one CSS pixel (1440 / 96), and an SVG without a viewBox counts
                    // its units in pixels. arg() writes a double with a decimal point whatever the
                    // locale, as SVG needs.
                    crte += QStringLiteral(
                                "<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                                "stroke-width=\"%6\"/>\n")
                                .arg(s.linija.x1() / 15.0)
                                .arg(s.linija.y1() / 15.0)
                                .arg(s.linija.x2() / 15.0)
                                .arg(s.linija.y2() / 15.0)
                                .arg(boja(s.boja))
                                .arg(s.debljina / 15.0);
                    break;
                case Stavka::Okvir:
                    crte += QStringLiteral(
                                "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" "
                                "stroke=\"%5\" stroke-width=\"%6\"/>\n")
                                .arg(s.mesto.left() / 15.0)
                                .arg(s.mesto.top() / 15.0)
                                .arg(s.mesto.width() / 15.0)
                                .arg(s.mesto.height() / 15.0)
                                .arg(boja(s.boja))
                                .arg(s.debljina / 15.0);
                    break;
                case Stavka::Slika:
                    out += htmlSlike(s).toUtf8();
                    break;
            }
        }
        if (!crte.isEmpty())
            out += QStringLiteral(
                       "<svg style=\"position:absolute;left:0;top:0\" width=\"%1\" "
                       "height=\"%2\">\n%3</svg>\n")
                       .arg(w, h, crte)
                       .toUtf8();
        out += "</div>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace

QString HtmlIzvestaja(StranicaModel& model, const QString& naslov) {
    return QString::fromUtf8(htmlIzvestaja(model, naslov));
}

bool IzveziHtml(StranicaModel& model, const QString& putanja, const QString& naslov) {
    // Written beside the file under a name of its own and renamed over it: whole or not at all,
    // without the wait for the disk of QSaveFile's commit (an export writes hundreds of files).
    const QByteArray html = htmlIzvestaja(model, naslov);
    // The six X are replaced to make a unique name. Being in the target's directory keeps the
    // rename within one file system.
    QTemporaryFile f(putanja + QStringLiteral(".XXXXXX.tmp"));
    // A short write or a failed flush, as on a full disk, ends here; the target is untouched and f
    // deletes its file when it is destroyed.
    if (!f.open() || f.write(html) != html.size() || !f.flush()) return false;
    // QTemporaryFile creates its file for the owner alone, and a rename keeps the permissions, so
    // reading is opened to others here.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::ReadOther);
    f.close();
    // std::rename replaces an existing target on POSIX systems but fails on Windows. QFile::rename
    // never overwrites, which is why the fallback removes the old file first.
    const QString privremeni = f.fileName();
    if (std::rename(QFile::encodeName(privremeni).constData(),
                    QFile::encodeName(putanja).constData()) != 0 &&
        !(QFile::remove(putanja) && QFile::rename(privremeni, putanja)))
        return false;  // the temporary file goes with f
    // The file now belongs to the caller under its final name, so f must not try to delete it.
    f.setAutoRemove(false);
    return true;
}

}  // namespace zorel::report
