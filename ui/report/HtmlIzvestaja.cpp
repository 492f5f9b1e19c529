#include "ui/report/HtmlIzvestaja.h"

#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryFile>
#include <cstdio>

namespace zorel::report {
namespace {

// Twips as CSS pixels of a 96 dpi screen, to two decimals. twips * 20 / 3 hundredths is never
// halfway between two, so whole numbers round it as the decimal conversion does.
void dodajPiksele(QString& out, int twips) {
    if (twips < 0) {
        out += QString::number(twips / 15.0, 'f', 2);
    } else {
        const long long stotih = (20LL * twips + 1) / 3;
        out += QString::number(stotih / 100);
        const int ostatak = int(stotih % 100);
        out += u'.';
        out += QChar(u'0' + ostatak / 10);
        out += QChar(u'0' + ostatak % 10);
    }
    out += QLatin1String("px");
}

QString uPikselima(int twips) {
    QString p;
    dodajPiksele(p, twips);
    return p;
}

QString boja(const QColor& c) { return c.name(QColor::HexRgb); }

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

// The text escaped for HTML, every line break ("\r\n", "\r" or "\n") a "<br>".
void dodajTekst(QString& out, const QString& t) {
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        switch (c.unicode()) {
            case u'<':
                out += QLatin1String("&lt;");
                break;
            case u'>':
                out += QLatin1String("&gt;");
                break;
            case u'&':
                out += QLatin1String("&amp;");
                break;
            case u'"':
                out += QLatin1String("&quot;");
                break;
            case u'\r':
                if (i + 1 < n && t.at(i + 1) == u'\n') ++i;
                out += QLatin1String("<br>");
                break;
            case u'\n':
                out += QLatin1String("<br>");
                break;
            default:
                out += c;
        }
    }
}

void dodajHtmlTeksta(QString& out, const Stavka& s, const QString& t) {
    out += QLatin1String("<div class=\"t\" style=\"left:");
    dodajPiksele(out, s.mesto.left());
    out += QLatin1String(";top:");
    dodajPiksele(out, s.mesto.top());
    out += QLatin1String(";width:");
    dodajPiksele(out, s.mesto.width());
    out += QLatin1String(";height:");
    dodajPiksele(out, s.mesto.height());
    out += QLatin1String(";font-family:'");
    out += Crtac::porodicaFonta(s.font.ime);
    out += QLatin1String("';font-size:");
    out += QString::number(s.font.velicina);
    out += QLatin1String("pt;font-weight:");
    out += s.font.podebljan ? QLatin1String("bold") : QLatin1String("normal");
    out += QLatin1String(";font-style:");
    out += s.font.kurziv ? QLatin1String("italic") : QLatin1String("normal");
    out += QLatin1String(";color:");
    out += boja(s.boja);
    out += QLatin1String(";text-align:");
    out += poravnanje(s.poravnanje);
    out += QLatin1String(";white-space:");
    out += s.prelom ? QLatin1String("pre-wrap") : QLatin1String("pre");
    out += QLatin1String("\">");
    dodajTekst(out, t);
    out += QLatin1String("</div>\n");
}

QString htmlSlike(const Stavka& s) {
    QImage img = s.slika;
    if (img.isNull() && !s.putanja.isEmpty() && QFile::exists(s.putanja)) img.load(s.putanja);
    if (img.isNull()) return {};
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return QStringLiteral(
               "<img style=\"position:absolute;left:%1;top:%2;width:%3;height:%4\" "
               "src=\"data:image/png;base64,%5\">\n")
        .arg(uPikselima(s.mesto.left()), uPikselima(s.mesto.top()), uPikselima(s.mesto.width()),
             uPikselima(s.mesto.height()), QString::fromLatin1(png.toBase64()));
}

}  // namespace

QString HtmlIzvestaja(StranicaModel& model, const QString& naslov) {
    const QString w = uPikselima(model.sirinaPapira()), h = uPikselima(model.visinaPapira());
    QString out =
        QStringLiteral(
            "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
            "<style>\n.s{position:relative;overflow:hidden;background:#fff;margin:0 auto "
            "12px auto;border:1px solid #ccc}\n.t{position:absolute;overflow:hidden;"
            "line-height:1.15}\n</style>\n</head>\n<body>\n")
            .arg(naslov.toHtmlEscaped());
    for (int i = 0;; ++i) {
        const std::shared_ptr<const Stranica> st = model.stranica(i);
        if (!st) break;
        out += QStringLiteral("<div class=\"s\" style=\"width:%1;height:%2\">\n").arg(w, h);
        QString crte;
        for (const Stavka& s : st->stavke) {
            switch (s.vrsta) {
                case Stavka::Tekst: {
                    const QString t = model.tekst(s);
                    if (!t.isEmpty()) dodajHtmlTeksta(out, s, t);
                    break;
                }
                case Stavka::Linija:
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
                    out += htmlSlike(s);
                    break;
            }
        }
        if (!crte.isEmpty())
            out += QStringLiteral(
                       "<svg style=\"position:absolute;left:0;top:0\" width=\"%1\" "
                       "height=\"%2\">\n%3</svg>\n")
                       .arg(w, h, crte);
        out += QStringLiteral("</div>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}

bool IzveziHtml(StranicaModel& model, const QString& putanja, const QString& naslov) {
    // Written beside the file under a name of its own and renamed over it: whole or not at all,
    // without the wait for the disk of QSaveFile's commit (an export writes hundreds of files).
    const QByteArray html = HtmlIzvestaja(model, naslov).toUtf8();
    QTemporaryFile f(putanja + QStringLiteral(".XXXXXX.tmp"));
    if (!f.open() || f.write(html) != html.size() || !f.flush()) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::ReadOther);
    f.close();
    const QString privremeni = f.fileName();
    if (std::rename(QFile::encodeName(privremeni).constData(),
                    QFile::encodeName(putanja).constData()) != 0 &&
        !(QFile::remove(putanja) && QFile::rename(privremeni, putanja)))
        return false;  // the temporary file goes with f
    f.setAutoRemove(false);
    return true;
}

}  // namespace zorel::report
