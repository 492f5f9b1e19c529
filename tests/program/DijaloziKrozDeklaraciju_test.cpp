// Document dialogs bind their fields through their document's declaration: every *_Det.cpp of
// the document folders calls the kit (forma::) over a declaration, and sets or reads none of
// that declaration's controls by hand (a text, a date, a time, a check on the control itself).
// The dialogs not moved yet stand on a named list with the reason; one that binds leaves it.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "data/Tekst.h"

namespace {

using zorel::s;

// The dialogs that still move their fields by hand, with the reason.
const QHash<QString, QString>& izuzeti() {
    static const QHash<QString, QString> d{
        // Documents whose class is not on the kit yet: no declaration to bind.
        {s("sales/avansi/F_IR_Avans_Stavka_Det.cpp"), s("the advance invoice has no declaration")},
        {s("sales/avansi/F_Ir_Avansi_Det.cpp"), s("the advance invoice has no declaration")},
        {s("sales/avansi/F_Ir_Avansni_Rob_Det.cpp"), s("the advance invoice has no declaration")},
        {s("sales/knjiga/F_Ir_Knjiga_Det.cpp"),
         s("the book of outgoing invoices has no declaration")},
        {s("sales/komision/F_KR1_Det.cpp"), s("the consignment book KR1 has no declaration")},
        {s("sales/povratnice/F_Povratnica_Kupcu_Det.cpp"),
         s("the customer return has no declaration")},
        {s("sales/ugovori/F_Ugovori_Det.cpp"), s("the contract has no declaration")},
        {s("sales/pisma/F_Pisma_Det.cpp"), s("declared; its header still moved by hand")},
        {s("purchasing/avansi/F_Ur_Avansi_Det.cpp"), s("the advance invoice has no declaration")},
        {s("purchasing/knjiga/F_Ur_Knjiga_Det.cpp"),
         s("the book of incoming invoices has no declaration")},
        {s("purchasing/knjiga/F_Ur_Tip_Det.cpp"), s("a code-list card, no document")},
        {s("purchasing/odjave/F_Zuk_Odjava_Det.cpp"),
         s("the consignment sign-off has no declaration")},
        {s("purchasing/porudzbenice/F_Porudzbenica_Det.cpp"),
         s("declared; its ordinal still read by hand")},
        {s("purchasing/porudzbenice/F_Porudzbenica_Stavka_Det.cpp"),
         s("declared; its line still moved by hand")},
        {s("purchasing/povratnice/F_Povratnica_Dobavljacu_Det.cpp"),
         s("declared; its number still moved by hand")},
        {s("purchasing/predracuni/F_UP_Knjiga_Det.cpp"),
         s("the book of incoming pro formas has no declaration")},
        {s("purchasing/ulazne/F_UR_Stavka_Det.cpp"),
         s("declared; its selling price still shown by hand")},
        {s("purchasing/ulazne/F_Ur_Det.cpp"),
         s("declared; its number and flags still moved by hand")},
        {s("stock/dokumenti/F_Dokument_Det.cpp"), s("the generic stock document, no declaration")},
        {s("stock/ispravke/F_Ispravka_Det.cpp"), s("declared; its number still moved by hand")},
        {s("stock/korekcije/F_Korekcija_Det.cpp"), s("declared; its dialog not moved yet")},
        {s("stock/lokacije/F_ZLG_Det.cpp"), s("a location card, no document")},
        {s("stock/nivelacije/F_Nivelacije_Det.cpp"), s("declared; its dialog not moved yet")},
        {s("stock/pocetno/F_ZPS_Det.cpp"), s("declared; its dialog not moved yet")},
        {s("stock/popis/F_ZPopis_Det.cpp"), s("declared; its dialog not moved yet")},
        {s("stock/trebovanja/F_Trebovanje_Det.cpp"), s("declared; its dialog not moved yet")},
        {s("retail/pazari/F_Pazar_Det.cpp"), s("the daily takings have no declaration")},
        {s("retail/racuni/F_MLP_Ir_Det.cpp"), s("declared; its dialog not moved yet")},
        {s("production/nalozi/F_RN_Kratki_Braven_Det.cpp"), s("the work order has no declaration")},
        {s("production/nalozi/F_Radni_Nalog_Det.cpp"), s("the work order has no declaration")},
        {s("production/nalozi/F_Radni_Nalog_Kratki_Det.cpp"),
         s("the work order has no declaration")},
        {s("production/sastavnice/F_Sastavnica_Det.cpp"),
         s("the bill of materials has no declaration")},
        {s("production/sifarnici/F_Operacije_Det.cpp"), s("a code-list card, no document")},
        {s("finance/blagajna/F_Blagajna_Det.cpp"), s("the cash journal has no declaration")},
        {s("finance/izvodi/F_Izvod_Det.cpp"), s("the bank statement has no declaration")},
        {s("finance/kamate/F_Obracun_Kamata_Det.cpp"), s("the interest run has no declaration")},
        {s("finance/kompenzacije/F_Kompenzacija_Det.cpp"),
         s("the compensation has no declaration")},
        {s("finance/kompenzacije/F_Obracun_Kursnih_Razlika_Det.cpp"),
         s("the exchange-difference run has no declaration")},
        {s("finance/kompenzacije/F_Zatvaranja_Det.cpp"), s("the closing has no declaration")},
        {s("finance/virmani/F_Virmani_Det.cpp"), s("the payment order has no declaration")},
    };
    return d;
}

QString tekstFajla(const QString& put) {
    QFile f(put);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The declarations of a source text: each span's (and each array's) bound controls.
void dodajDeklaracije(const QString& tekst, QHash<QString, QSet<QString>>& deklaracije) {
    static const QRegularExpression niz(s(R"(dokument::Polje<[\w:]+>\s+(k\w+)\[\]\s*=\s*\{)"));
    static const QRegularExpression kontrola(s(R"re(\.kontrola\s*=\s*"(\w+)")re"));
    static const QRegularExpression raspon(
        s(R"(std::span<const dokument::Polje<[\w:]+>>\s*(k\w+)\s*[({]\s*(k\w+)\s*[)}])"));
    QHash<QString, QSet<QString>> nizovi;
    for (auto m = niz.globalMatch(tekst); m.hasNext();) {
        const auto n = m.next();
        const qsizetype kraj = tekst.indexOf(s("\n};"), n.capturedEnd());
        const QString telo = tekst.mid(n.capturedEnd(), kraj < 0 ? -1 : kraj - n.capturedEnd());
        QSet<QString>& k = nizovi[n.captured(1)];
        for (auto c = kontrola.globalMatch(telo); c.hasNext();) k.insert(c.next().captured(1));
        deklaracije[n.captured(1)] += k;
    }
    for (auto m = raspon.globalMatch(tekst); m.hasNext();) {
        const auto r = m.next();
        deklaracije[r.captured(1)] += nizovi.value(r.captured(2));
    }
}

// The declarations a dialog binds through the kit (the first known name in a forma:: call).
QSet<QString> vezaneDeklaracije(const QString& tekst,
                                const QHash<QString, QSet<QString>>& deklaracije) {
    static const QRegularExpression poziv(s(R"(\bforma::\w+\s*\(([^;]*))"));
    static const QRegularExpression ime(s(R"(\bk[A-Z]\w*\b)"));
    QSet<QString> v;
    for (auto m = poziv.globalMatch(tekst); m.hasNext();)
        for (auto i = ime.globalMatch(m.next().captured(1)); i.hasNext();) {
            const QString k = i.next().captured(0);
            if (deklaracije.contains(k)) {
                v.insert(k);
                break;
            }
        }
    return v;
}

// The places where a text sets or reads one of `kontrole` on the control itself, as
// "line: text".
QStringList rucniPotezi(const QString& tekst, const QSet<QString>& kontrole) {
    QStringList nadjeno;
    for (const QString& k : kontrole) {
        const QRegularExpression potez(
            s(R"(\b)") + QRegularExpression::escape(k) +
            s(R"(\s*->\s*(setText|text|setPlainText|toPlainText|setDate|date|setDateTime|)"
              R"(dateTime|setTime|time|setChecked|isChecked|setCheckState|checkState|clear|)"
              R"(setValue|value)\s*\()"));
        for (auto m = potez.globalMatch(tekst); m.hasNext();) {
            const auto p = m.next();
            const qsizetype red = tekst.left(p.capturedStart()).count(u'\n') + 1;
            nadjeno << QString::number(red) + s(": ") + p.captured(0);
        }
    }
    nadjeno.sort();
    return nadjeno;
}

// Why a dialog fails the rule; empty when it binds through its declaration.
QString prekrsaj(const QString& tekst, const QHash<QString, QSet<QString>>& deklaracije) {
    const QSet<QString> vezane = vezaneDeklaracije(tekst, deklaracije);
    if (vezane.isEmpty()) return s("binds no declaration");
    QSet<QString> kontrole;
    for (const QString& d : vezane) kontrole += deklaracije.value(d);
    const QStringList potezi = rucniPotezi(tekst, kontrole);
    return potezi.isEmpty() ? QString() : s("moves by hand:\n  ") + potezi.join(s("\n  "));
}

TEST(DijaloziKrozDeklaraciju, SviDijaloziDokumenataVezuKrozDeklaraciju) {
    const QDir koren(s(ZOREL_IZVORI));
    QHash<QString, QSet<QString>> deklaracije;
    for (const char* folder :
         {"masterdata", "stock", "sales", "purchasing", "finance", "production", "retail"}) {
        QDirIterator it(koren.filePath(s(folder)), {s("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) dodajDeklaracije(tekstFajla(it.next()), deklaracije);
    }
    ASSERT_GT(deklaracije.size(), 30);

    int dijaloga = 0;
    QSet<QString> vidjeni;
    QStringList greske;
    for (const char* folder : {"sales", "purchasing", "stock", "retail", "production", "finance"}) {
        QDirIterator it(koren.filePath(s(folder)), {s("*_Det.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString put = koren.relativeFilePath(it.next());
            ++dijaloga;
            vidjeni.insert(put);
            const QString zasto = prekrsaj(tekstFajla(koren.filePath(put)), deklaracije);
            const bool izuzet = izuzeti().contains(put);
            if (!izuzet && !zasto.isEmpty()) greske << put + s(": ") + zasto;
            // A dialog that binds leaves the list.
            if (izuzet && zasto.isEmpty()) greske << put + s(": binds now; take it off the list");
        }
    }
    EXPECT_GE(dijaloga, 50);
    EXPECT_TRUE(greske.isEmpty()) << greske.join(u'\n').toStdString();
    for (const QString& d : izuzeti().keys())
        EXPECT_TRUE(vidjeni.contains(d)) << "not a dialog any more: " << d.toStdString();
}

// The scan itself, over a small declaration and the dialog texts it accepts or refuses.
TEST(DijaloziKrozDeklaraciju, Provera) {
    QHash<QString, QSet<QString>> deklaracije;
    dodajDeklaracije(s("const dokument::Polje<Z> kPoljaZ[] = {\n"
                       "    {.kolona = \"Z_Red_Br\", .kontrola = \"txtRbr\"},\n"
                       "    {.kolona = \"Z_Datum\", .kontrola = \"dtpDatum\"},\n"
                       "    {.kolona = \"Z_PDV\", .kontrola = \"chkPDV\"},\n"
                       "    {.kolona = \"Z_Napomena\"},\n"
                       "};\n"
                       "const std::span<const dokument::Polje<Z>> kZ(kPoljaZ);\n"),
                     deklaracije);
    EXPECT_EQ(deklaracije.value(s("kZ")), (QSet<QString>{s("txtRbr"), s("dtpDatum"), s("chkPDV")}));

    struct Slucaj {
        const char* tekst;
        bool ispravan;
    };
    const Slucaj slucajevi[] = {
        {"forma::prikazi(*this, kZ, z);\nforma::procitaj(*this, kZ, z);", true},
        // A check of what is typed goes through the declaration.
        {"forma::procitaj(*this, kZ, z);\nif (forma::otkucano(*this, kZ, \"Z_Red_Br\") == x)",
         true},
        // Controls the declaration does not bind, and longer names, are the dialog's own.
        {"forma::prikazi(*this, kZ, z);\ntxtVrednost->setText(v);\ntxtRbrKalk->setText(v);", true},
        {"forma::prikazi(*this, kZ, z);\ntxtRbr->setEnabled(false);\nchkPDV->hide();", true},
        {"txtRbr->setText(QString::number(z.redBr));", false},
        {"forma::prikazi(*this, kZ, z);\nz.redBr = txtRbr->text().toInt();", false},
        {"forma::prikazi(*this, kZ, z);\ndtpDatum->setDate(Sat::danas());", false},
        {"forma::prikazi(*this, kZ, z);\nz.pdv = chkPDV -> isChecked();", false},
        {"forma::prikazi(*this, kZ, z);\ntxtRbr->clear();", false},
        // A kit call over no known declaration binds nothing.
        {"forma::prikazi(*this, kDrugi, z);", false},
        {"lblVrednost->setText(v);", false},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(prekrsaj(s(c.tekst), deklaracije).isEmpty(), c.ispravan) << c.tekst;
    EXPECT_EQ(
        rucniPotezi(s("a;\ntxtRbr->setText(x);\ndtpDatum->date();"), {s("txtRbr"), s("dtpDatum")}),
        (QStringList{s("2: txtRbr->setText("), s("3: dtpDatum->date(")}));
}

}  // namespace
