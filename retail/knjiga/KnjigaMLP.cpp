/*
 * Builds the record sets of the book of transfer-paid receipts. Lista turns the selection into a
 * query and IzListe reshapes its result; Red makes a one-row set from a single receipt, and
 * ZaStampu recasts the displayed rows for the printed book. They meet in the field order of
 * NoviSkup, which IzListe fills and ZaStampu copies by position, so a field can't be moved there
 * alone.
 */
#include "retail/knjiga/KnjigaMLP.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "sales/knjiga/rptKIR_Likvi.h"

namespace zorel::MlpKnjiga {

using namespace modStandardneFunkcije;

namespace {

QVariant datumKnjigeMlp(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }
// An id or ordinal of 0 becomes null, so the cell stays empty instead of showing 0.
QVariant iznad0KnjigeMlp(int x) { return x > 0 ? QVariant(x) : QVariant(); }

}  // namespace

RecordSet NoviSkup() {
    return RecordSet::napravi({{s("Zim_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zim_Br_Dok"), AdoTip::adVarWChar, 100},
                               {s("Zim_Datum"), AdoTip::adDate, 8},
                               {s("Zim_Valuta"), AdoTip::adDate, 8},
                               {s("Kupac"), AdoTip::adVarWChar, 100},
                               {s("Zim_Vrednost"), AdoTip::adDouble, 8},
                               {s("Odobreno"), AdoTip::adDouble, 8},
                               {s("Placeno"), AdoTip::adDouble, 8},
                               {s("Razlika"), AdoTip::adDouble, 8},
                               {s("Por_Stopa"), AdoTip::adDouble, 8},
                               {s("Zir_Porez"), AdoTip::adDouble, 8},
                               {s("Zim_Razlika"), AdoTip::adDouble, 8},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Fl_ID"), AdoTip::adInteger, 4},
                               {s("Zim_Red_Br_KIF"), AdoTip::adInteger, 4},
                               {s("Zim_ID"), AdoTip::adInteger, 4}});
}

// An invalid date or a buyer id of 0 leaves that condition unset. The time of day in the selection
// is dropped, so a period from 5 to 5 March covers the whole of that day.
RecordSet Lista(const Selekcija& sel) {
    UslovZim u;
    if (sel.dtOd.isValid()) u.od = QDateTime(sel.dtOd.date(), QTime(0, 0));
    // The whole last day.
    if (sel.dtDo.isValid()) u.doDatuma = QDateTime(sel.dtDo.date(), QTime(23, 59, 59, 999));
    if (sel.lngPlId > 0) u.plId = sel.lngPlId;
    clsZaglavljeMLPracuna z;
    z.NapuniListuZaKnjigu(u);
    return IzListe(z.rsLista);
}

RecordSet IzListe(const RecordSet& lista) {
    RecordSet rs = NoviSkup();
    if (!lista.IsOpen()) return rs;
    // Sorting and moving through the rows need a set that can be changed, and the argument is
    // const.
    RecordSet l = lista;
    l.setSort(s("Zim_Red_Br"));
    // The list's columns found once; the rows appended in NoviSkup's order.
    const auto k = [&l](const char* ime) { return l.indeksPolja(QLatin1String(ime)); };
    const int kId = k("Zim_Id"), kPl = k("Pl_Id"), kFl = k("Fl_Id"), kRbr = k("Zim_Red_Br"),
              kKif = k("Zim_Red_Br_KIF"), kBr = k("Zim_Br_Dok"), kDatum = k("Zim_Datum"),
              kValuta = k("Zim_Valuta"), kPlNaziv = k("Pl_Naziv"), kFlNaziv = k("Fl_Naziv"),
              kVrednost = k("Zim_Vrednost"), kPlaceno = k("Placeno");
    // A column the list doesn't have gives null instead of a read at index -1.
    const auto v = [&l](int i) { return i < 0 ? QVariant() : l.value(i); };
    rs.rezervisi(l.RecordCount());
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        const QString pl = DajTekstPolja(v(kPlNaziv)).trimmed();
        // Both amounts are rounded before they are subtracted, so the balance agrees with the two
        // columns beside it: 1200.00 and 450.50 give 749.50.
        const double vrednost = ZaokruziNaParno(DajBrojPolja(v(kVrednost)), 11);
        const double placeno = ZaokruziNaParno(DajBrojPolja(v(kPlaceno)), 11);
        // The bare nulls hold the places of Odobreno, Por_Stopa, Zir_Porez and Zim_Razlika;
        // dropping one would shift the values after it.
        rs.dodajRed({v(kRbr), v(kBr), v(kDatum), v(kValuta),
                     pl.isEmpty() ? DajTekstPolja(v(kFlNaziv)).trimmed() : pl, vrednost, QVariant(),
                     placeno, vrednost - placeno, QVariant(), QVariant(), QVariant(), v(kPl),
                     v(kFl), v(kKif), v(kId)});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Fields are set by name here, and those not set, such as Odobreno, are left alone. The cursor is
// put on the row before the set is returned.
RecordSet Red(const clsZaglavljeMLPracuna& z) {
    RecordSet rs = NoviSkup();
    rs.AddNew();
    rs.setValue(s("Zim_ID"), z.lngZimId);
    rs.setValue(s("Zim_Red_Br"), z.lngRedBr);
    rs.setValue(s("Zim_Red_Br_KIF"), iznad0KnjigeMlp(z.lngRedBrKIF));
    rs.setValue(s("Zim_Br_Dok"), z.strBrdok);
    rs.setValue(s("Kupac"), QString(z.strPL + z.strFl));
    rs.setValue(s("Zim_Datum"), datumKnjigeMlp(z.datDatum));
    rs.setValue(s("Zim_Valuta"), datumKnjigeMlp(z.datValuta));
    rs.setValue(s("Zim_Vrednost"), z.dblVrednost);
    rs.setValue(s("Placeno"), z.dblPlaceno);
    rs.setValue(s("Razlika"), z.dblVrednost - z.dblPlaceno);
    rs.setValue(s("Pl_ID"), iznad0KnjigeMlp(z.lngPlId));
    rs.setValue(s("Fl_ID"), iznad0KnjigeMlp(z.lngFlId));
    rs.Update();
    rs.MoveFirst();
    return rs;
}

RecordSet ZaStampu(const RecordSet& izvor) {
    RecordSet rs = rptKIR_Likvi::NoviSkup();
    if (!izvor.IsOpen()) return rs;
    RecordSet r = izvor;
    // Copying is by position, up to the shorter of the two field lists: field 4, Kupac, goes into
    // field 4 of the report whatever its name there.
    const int n = std::min(rs.FieldCount(), r.FieldCount());
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        rs.AddNew();
        for (int i = 0; i < n; ++i) {
            const QVariant x = r.value(i);
            // Texts are trimmed; numbers, dates and nulls pass unchanged.
            rs.setValue(i, x.typeId() == QMetaType::QString ? QVariant(x.toString().trimmed()) : x);
        }
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

}  // namespace zorel::MlpKnjiga
