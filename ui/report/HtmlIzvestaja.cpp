#include "ui/report/HtmlIzvestaja.h"

#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSaveFile>

namespace zorel::report {
namespace {

// Twips as CSS pixels of a 96 dpi screen.
QString uPikselima(int twips) {
    return QString::number(twips / 15.0, 'f', 2) + QStringLiteral("px");
}

QString boja(const QColor& c) { return c.name(QColor::HexRgb); }

QString poravnanje(Poravnanje p) {
    switch (p) {
        case Poravnanje::Desno:
            return QStringLiteral("right");
        case Poravnanje::Centar:
            return QStringLiteral("center");
        default:
            return QStringLiteral("left");
    }
}

QString htmlTeksta(const Stavka& s, const QString& t) {
    const QString stil =
        QStringLiteral(
            "left:%1;top:%2;width:%3;height:%4;font-family:'%5';font-size:%6pt;"
            "font-weight:%7;font-style:%8;color:%9;text-align:%10;white-space:%11")
            .arg(uPikselima(s.mesto.left()), uPikselima(s.mesto.top()), uPikselima(s.mesto.width()),
                 uPikselima(s.mesto.height()), Crtac::porodicaFonta(s.font.ime),
                 QString::number(s.font.velicina),
                 s.font.podebljan ? QStringLiteral("bold") : QStringLiteral("normal"),
                 s.font.kurziv ? QStringLiteral("italic") : QStringLiteral("normal"), boja(s.boja),
                 poravnanje(s.poravnanje),
                 s.prelom ? QStringLiteral("pre-wrap") : QStringLiteral("pre"));
    QString html = t.toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))
        .replace(u'\r', QStringLiteral("<br>"))
        .replace(u'\n', QStringLiteral("<br>"));
    return QStringLiteral("<div class=\"t\" style=\"%1\">%2</div>\n").arg(stil, html);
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
                    if (!t.isEmpty()) out += htmlTeksta(s, t);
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
    QSaveFile f(putanja);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(HtmlIzvestaja(model, naslov).toUtf8());
    return f.commit();
}

}  // namespace zorel::report
