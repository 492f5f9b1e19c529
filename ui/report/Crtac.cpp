/*
 * Paints the laid-out pages of a StranicaModel to a PDF file, a printer or an image in memory. The
 * model measures in twips, 1440 to the inch, so each target works out a scale and nacrtaj draws in
 * model units without knowing the device. izveziPdf and stampaj share crtajStrane, which handles
 * the page range and the page breaks, while slika draws a single page directly.
 */
#include "ui/report/Crtac.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace zorel::report::Crtac {

namespace {
constexpr double kTwipsPoIncu = 1440.0;

int qtPoravnanje(Poravnanje p) {
    switch (p) {
        case Poravnanje::Desno:
            return Qt::AlignRight;
        case Poravnanje::Centar:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

// The paper is A4 whatever the model says; its orientation alone is taken from there. Zero margins
// keep the model's origin at the corner of the paper, as its coordinates already include the
// margins' space.
QPageLayout rasporedStrane(const StranicaModel& model) {
    const bool polozeno = model.podesavanje().orijentacija == Orijentacija::Polozeno;
    return QPageLayout(QPageSize(QPageSize::A4),
                       polozeno ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// A missing or unreadable picture draws nothing.
QImage ucitajSliku(const QString& putanja) {
    if (putanja.isEmpty() || !QFile::exists(putanja)) return QImage();
    return QImageReader(putanja).read();
}

void crtajStrane(QPainter& p, StranicaModel& model, double skala, int od, int doStrane,
                 const std::function<bool()>& novaStrana) {
    const int ukupno = model.brojStrana();
    // Pages count from 1 here, and a doStrane of 0 or less means up to the last one. Of 3 pages, 0
    // to 0 gives 1 to 3, and 2 to 9 gives 2 to 3.
    const int prva = std::max(od, 1);
    const int poslednja = doStrane > 0 ? std::min(doStrane, ukupno) : ukupno;
    for (int i = prva; i <= poslednja; ++i) {
        // Starting the painter has already opened the first sheet, so a new one is asked for only
        // from the second drawn page on. Otherwise the output would begin with a blank page.
        if (i > prva && !novaStrana()) return;
        const auto st = model.stranica(i - 1);
        if (!st) return;
        // The scale is set inside save and restore; without them it would multiply from page to
        // page.
        p.save();
        p.scale(skala, skala);
        nacrtaj(p, model, *st);
        p.restore();
    }
}
}  // namespace

QString porodicaFonta(const QString& ime) {
    // The comparison is on the whole name: "Arial" becomes Liberation Sans, which has the same
    // character widths, while "Arial Narrow" falls through to DejaVu Sans.
    if (ime.compare(u"Arial", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
    return QStringLiteral("DejaVu Sans");
}

QFont qfont(const Font& f) {
    QFont q(porodicaFonta(f.ime));
    // Points become twips, 20 to the point, given as pixels because the painter's scale turns them
    // into device size: 10 points is 200, and 8.25 is 165. A point size would be scaled by the
    // device's resolution a second time. The floor of 1 is there because Qt refuses a pixel size
    // of 0.
    q.setPixelSize(std::max(1, int(std::lround(f.velicina * 20))));
    q.setBold(f.podebljan);
    q.setItalic(f.kurziv);
    if (f.ime.contains(u"Cond", Qt::CaseInsensitive)) q.setStretch(QFont::Condensed);
    // Hinting would fit glyphs to the pixels of one resolution, and widths could then differ
    // between the screen, the PDF and the printer.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

void nacrtaj(QPainter& p, StranicaModel& model, const Stranica& stranica) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Fonts and their metrics by the layout's font; most items share a few.
    struct Pismo {
        QFont font;
        QFontMetricsF mere;
    };
    std::vector<std::pair<Font, Pismo>> pisma;
    auto pismo = [&](const Font& f) -> const Pismo& {
        for (const auto& [k, v] : pisma)
            if (k.ime == f.ime && k.velicina == f.velicina && k.podebljan == f.podebljan &&
                k.kurziv == f.kurziv)
                return v;
        const QFont q = qfont(f);
        pisma.push_back({f, Pismo{q, QFontMetricsF(q)}});
        return pisma.back().second;
    };
    const QFont* tekuci = nullptr;
    QColor boja;
    // Items are painted in their stored order, so a later one covers an earlier one where they
    // overlap.
    for (const Stavka& s : stranica.stavke) {
        if (s.vrsta != Stavka::Tekst) tekuci = nullptr;
        switch (s.vrsta) {
            case Stavka::Tekst: {
                const Pismo& f = pismo(s.font);
                if (tekuci != &f.font) {
                    p.setFont(f.font);
                    tekuci = &f.font;
                }
                if (boja != s.boja) {
                    p.setPen(s.boja);
                    boja = s.boja;
                }
                // The text is asked of the model at drawing time, not read from the item.
                const QString t = model.tekst(s);
                if (t.isEmpty()) break;
                if (s.prelom) {
                    p.drawText(s.mesto,
                               qtPoravnanje(s.poravnanje) | Qt::AlignTop | Qt::TextWordWrap, t);
                    break;
                }
                // One line: cut at the object's width, placed by its alignment.
                QString red = t;
                qreal sirina = f.mere.horizontalAdvance(red);
                if (sirina > s.mesto.width()) {
                    red = f.mere.elidedText(t, Qt::ElideNone, s.mesto.width());
                    // Cuts one character at a time from the end until the rest fits, with no dots
                    // added. An object narrower than its first character ends up with an empty
                    // string.
                    while (!red.isEmpty() && f.mere.horizontalAdvance(red) > s.mesto.width())
                        red.chop(1);
                    sirina = f.mere.horizontalAdvance(red);
                }
                qreal x = s.mesto.left();
                if (s.poravnanje == Poravnanje::Desno)
                    x = s.mesto.left() + s.mesto.width() - sirina;
                else if (s.poravnanje == Poravnanje::Centar)
                    x = s.mesto.left() + (s.mesto.width() - sirina) / 2;
                // Drawing at a point places the baseline, so the ascent is added to bring the top
                // of the line to the top of the object.
                p.drawText(QPointF(x, s.mesto.top() + f.mere.ascent()), red);
                break;
            }
            case Stavka::Linija:
                // The line's pen replaces the text's, so the remembered colour is made invalid and
                // the next text sets its own pen again.
                boja = QColor();
                p.setPen(QPen(s.boja, s.debljina));
                p.drawLine(s.linija);
                break;
            case Stavka::Okvir:
                boja = QColor();
                p.setPen(QPen(s.boja, s.debljina));
                p.setBrush(Qt::NoBrush);
                p.drawRect(s.mesto);
                break;
            case Stavka::Slika: {
                // A picture carried by the item goes before its path. It is stretched to the
                // object's rectangle without keeping its proportions.
                const QImage slika = s.slika.isNull() ? ucitajSliku(s.putanja) : s.slika;
                if (!slika.isNull()) p.drawImage(QRectF(s.mesto), slika);
                break;
            }
        }
    }
}

bool izveziPdf(StranicaModel& model, const QString& putanja) {
    QPdfWriter pdf(putanja);
    pdf.setResolution(1200);
    pdf.setPageLayout(rasporedStrane(model));
    pdf.setCreator(QStringLiteral("Zorel"));
    QPainter p;
    if (!p.begin(&pdf)) return false;
    // At 1200 dots to the inch the scale is 1200 / 1440, so an inch of 1440 twips covers 1200
    // units of the PDF.
    crtajStrane(p, model, pdf.resolution() / kTwipsPoIncu, 0, 0, [&] { return pdf.newPage(); });
    return p.end();
}

bool stampaj(StranicaModel& model, QPrinter& printer, int od, int doStrane) {
    printer.setFullPage(true);
    printer.setPageLayout(rasporedStrane(model));
    QPainter p;
    if (!p.begin(&printer)) return false;
    crtajStrane(p, model, printer.resolution() / kTwipsPoIncu, od, doStrane,
                [&] { return printer.newPage(); });
    return p.end();
}

// Here i counts from 0, unlike the page range of stampaj. At zoom 1 the scale is 96 / 1440, or
// 1/15, so a paper 12000 twips wide gives an image of 800 pixels.
QImage slika(StranicaModel& model, int i, double zoom) {
    const auto st = model.stranica(i);
    const double skala = zoom * 96.0 / kTwipsPoIncu;
    // At least one pixel each way, since an image with a zero side is null and cannot be painted
    // on.
    QImage img(std::max(1, int(std::lround(model.sirinaPapira() * skala))),
               std::max(1, int(std::lround(model.visinaPapira() * skala))), QImage::Format_RGB32);
    img.fill(Qt::white);
    // A page the model does not give comes back as blank white paper of the right size, not as a
    // null image.
    if (!st) return img;
    QPainter p(&img);
    p.scale(skala, skala);
    nacrtaj(p, model, *st);
    return img;
}

}  // namespace zorel::report::Crtac
