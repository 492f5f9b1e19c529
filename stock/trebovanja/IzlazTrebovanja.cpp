// One document of the five kinds printed and exported from its register.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "stock/trebovanja/RegistarTrebovanja.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QTableView>

namespace zorel {
namespace {

using KT = KodTrebovanja;

// What the document print of a kind differs by.
struct StampaDokumentaVrste {
    const char* naslov;  // the title before the number: "Trebovanje br. "
    bool napomena;       // the note read and printed
    // A place without a caption in some kind gets "x", not an empty text.
    QString levo1, desno1, desno2, desno3;
    bool logo;
    int decimala;
    QString sume;
};

// Two different session settings select the variants: the requisition looks at strTipIR, the
// internal requisition at strVrstaDelatnosti. In the second case the print goes from 2 to 4
// decimals and totals Sit_Vrednost.
StampaDokumentaVrste stampaDokumentaVrste(KT k) {
    const QString x = s("x");
    const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
    switch (k) {
        case KT::TREB:
            if (sesija().strTipIR == QLatin1String("BREM"))
                return {"Trebovanje br. ",
                        false,
                        s("Primio"),
                        s("Predao"),
                        s("Odobrio"),
                        x,
                        false,
                        2,
                        {}};
            return {"Trebovanje br. ", true, s("Potpis"), x, x, x, false, 2, {}};
        case KT::PRED:
            return {"Predajnica br. ", true, x, s("Potpis"), x, x, true, 2, {}};
        case KT::INTR:
            if (brem)
                return {"Interno trebovanje br. ",
                        true,
                        s("Primio"),
                        s("Predao"),
                        s("Odobrio"),
                        x,
                        false,
                        4,
                        s("Sit_Vrednost")};
            return {"Interno trebovanje br. ", true, x, x, x, x, false, 2, {}};
        case KT::REV:
            return {"Revers br. ", false, s("Primio:"), s("Predao:"), x, x, false, 2, {}};
        case KT::RAZD:
            // The discharge takes the return after the switch, which also gives the function a
            // result for a value outside the enumeration.
            break;
    }
    return {"Razduzenje br. ", false, x, x, x, x, false, 2, {}};
}

// The header columns blanked: the ordinal, the two posted flags and the reversal flag; the
// requisition's print keeps the first three.
QStringList prazneKolone(const VrstaTrebovanja& v, bool samoStorno) {
    if (samoStorno) return {kolonaZaglavlja(v, "_Storno")};
    return {kolonaZaglavlja(v, "_Red_Br"), kolonaZaglavlja(v, "_Proknjizeno_Rob"),
            kolonaZaglavlja(v, "_Proknjizeno_Fin"), kolonaZaglavlja(v, "_Storno")};
}

}  // namespace

// Copies the current register row into a set of one row with the same column definitions. The
// blanked columns stay in place with a null value, so the set still has the columns of rsZ in
// their order.
RecordSet RegistarTrebovanja::zaglavljeIzlaza(const QStringList& prazne) {
    RecordSet z = RecordSet::napravi(rsZ().definicije());
    QVector<QVariant> red;
    for (int i = 0; i < z.FieldCount(); ++i) {
        const QString polje = z.definicija(i).ime;
        red << (prazne.contains(polje, Qt::CaseInsensitive) ? QVariant() : vrednost(polje));
    }
    z.dodajRed(red);
    z.zavrsiUcitavanje();
    return z;
}

void RegistarTrebovanja::StampajDokument() {
    const int id = tekuciId();
    if (id <= 0) return;
    const StampaDokumentaVrste p = stampaDokumentaVrste(v_.kod);
    QString napomena;
    // The note is read from the stored header, since the register's common row carries a note only
    // under the loan's column name. ProcitajJedan is called for its side effect of filling
    // cls_->rsZJedno; its returned row is not needed here.
    if (p.napomena) {
        ProcitajJedan(id);
        const RecordSet& jedno = cls_->rsZJedno;
        const QString kolona = kolonaZaglavlja(vt_, "_Napomena");
        // The header may have been deleted meanwhile, or the kind may have no note column; the
        // note then stays empty and the print goes on.
        if (jedno.IsOpen() && !jedno.Eof() && !jedno.BOF() && jedno.indeksPolja(kolona) >= 0)
            napomena = modStandardneFunkcije::DajTekstPolja(jedno.value(kolona));
        // Line feeds are dropped without a space in their place, so "A\nB" prints as "AB".
        napomena.remove(QLatin1Char('\n'));
    }
    const RecordSet z = zaglavljeIzlaza(prazneKolone(vt_, v_.kod == KT::TREB));
    // The lines come from the grid, as shown, and not from a new reading of the document.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(
        z, stavke, grid(), gridStavki(),
        QLatin1String(p.naslov) +
            modStandardneFunkcije::DajTekstPolja(vrednost(kolonaZaglavlja(vt_, "_Br_Dok"))),
        p.sume, QString(), true, napomena, p.levo1, p.desno1, p.logo, p.desno2, p.decimala, true,
        p.desno3);
    OsveziZaglavlje();
}

void RegistarTrebovanja::IzveziDokument() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The title takes the ordinal straight from the register row, because the header set made
    // below has that column blanked.
    const QString naslov =
        QLatin1String(stampaDokumentaVrste(v_.kod).naslov) +
        modStandardneFunkcije::DajTekstPolja(vrednost(kolonaZaglavlja(vt_, "_Red_Br")));
    const RecordSet z = zaglavljeIzlaza(prazneKolone(vt_, false));
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    OsveziZaglavlje();
}

}  // namespace zorel
