/*
 * Fills the opening balance list, carries one edited row over to the documents behind it, and
 * moves those documents when the firm's start date changes. Lista and NoviRed produce rows of one
 * shared shape, while Snimi works on a Red passed by reference and leaves in it the ids and
 * amounts that remain after the save. Single documents are changed through the classes that own
 * them; only PromeniDatumPocetka updates the tables directly, so that all of them move in one
 * transaction.
 */
#include "finance/kartice/PocetnoStanje.h"

#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Veze.h"
#include "data/modFont.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "sales/knjiga/clsZirKnjiga.h"

namespace zorel::PocetnoStanje {
namespace {

// Lista and NoviRed fill the columns by position, so a change of order here has to be made in both
// of their dodajRed calls.
RecordSet praznaPocetnoStanje() {
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    using namespace AdoTip;
    return RecordSet::napravi(
        {t("Pl_Id", adInteger, 4), t("Fl_Id", adInteger, 4), t("Zur_Id", adInteger, 4),
         t("Zir_Id", adInteger, 4), t("Siz_Id", adInteger, 4), t("Sifra", adVarWChar, 5),
         t("Naziv", adVarWChar, 200), t("Mes_Naziv", adVarWChar, 70), t("Adresa", adVarWChar, 70),
         t("Val_Oznaka", adVarWChar, 10), t("Duguje", adDouble, 8), t("Potrazuje", adDouble, 8)});
}

// Null, 0 and negative ids all come out as null, the list's sign for no document of that kind.
QVariant idPocetnoStanje(const QVariant& v) { return v.toInt() > 0 ? v : QVariant(); }
QString tekstPocetnoStanje(const QVariant& v) {
    return modFont::WinUUnicode(modStandardneFunkcije::DajTekstPolja(v));
}

const char* const kNaslovPocetnoStanje = "PS";

void upozorenje() {
    Poruke::PrikaziPoruku(2, 2, QLatin1String(kNaslovPocetnoStanje),
                          s("Neuspe{no brisanje ra~una. Ra~un je mo`da povezan."));
}

QDateTime samoDatum(const QDateTime& d) { return QDateTime(d.date(), QTime(0, 0)); }

}  // namespace

RecordSet Lista(clsPLStanje& cls, bool dobavljaci) {
    // The two flags are opposites, so exactly one side is asked for; the result arrives in
    // cls.rsLista, which is walked in place below.
    cls.IzlistajPocetnoStanje(dobavljaci, !dobavljaci);
    RecordSet z = praznaPocetnoStanje();
    RecordSet& rs = cls.rsLista;
    using modStandardneFunkcije::DajBrojPolja;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        z.dodajRed({rs.value(s("Pl_Id")), rs.value(s("Fl_Id")),
                    idPocetnoStanje(rs.value(s("Zur_Id"))), idPocetnoStanje(rs.value(s("Zir_Id"))),
                    idPocetnoStanje(rs.value(s("Siz_Id"))), rs.value(s("Sifra")),
                    tekstPocetnoStanje(rs.value(s("Naziv"))),
                    tekstPocetnoStanje(rs.value(s("Mes_Naziv"))),
                    tekstPocetnoStanje(rs.value(s("Adresa"))), QVariant(),
                    DajBrojPolja(rs.value(s("Duguje"))), DajBrojPolja(rs.value(s("Potrazuje")))});
    z.zavrsiUcitavanje();
    return z;
}

RecordSet NoviRed(clsPLStanje& cls, int plId) {
    RecordSet z = praznaPocetnoStanje();
    // A partner id of 0 or less, or a partner that cannot be loaded, gives a finished list with no
    // rows.
    if (plId > 0 && cls.PostaviSvojstva(plId))
        z.dodajRed({plId, 0, QVariant(), QVariant(), QVariant(), cls.strSifra,
                    modFont::WinUUnicode(cls.strNaziv), modFont::WinUUnicode(cls.strMesto),
                    modFont::WinUUnicode(cls.strAdresa), QVariant(), 0.0, 0.0});
    z.zavrsiUcitavanje();
    return z;
}

void Snimi(clsPLStanje& cls, Red& r, const QString& polje, bool dobavljaci, const QDateTime& dtPS) {
    // Only one side of a row may carry an amount. Say a row has outgoing invoice 7 with Duguje 500
    // and the user types Potrazuje 300: Duguje becomes 0, invoice 7 is deleted and zirId cleared,
    // and with no document left Dodaj_PS creates one for 300. Deleting has to come before changing
    // and adding for this to work.
    if (polje.compare(QLatin1String("Duguje"), Qt::CaseInsensitive) == 0)
        r.potrazuje = 0;
    else if (polje.compare(QLatin1String("Potrazuje"), Qt::CaseInsensitive) == 0)
        r.duguje = 0;
    const QDateTime dan = samoDatum(dtPS);
    // A document that keeps its amount after a refused delete keeps the row to that amount
    // alone.
    if (r.zurId > 0 && r.potrazuje == 0) {
        clsZurKnjiga ur;
        if (ur.Brisi(r.zurId)) {
            r.zurId = 0;
        } else {
            // The stored amount is read back into the row. Being non-zero again, it also sends the
            // invoice through the change step below, which writes the same amount with the opening
            // date.
            ur.PostaviSvojstva(r.zurId);
            r.potrazuje = ur.dblVrednost;
            r.duguje = 0;
            upozorenje();
        }
    }
    if (r.zirId > 0 && r.duguje == 0) {
        clsZirKnjiga ir;
        if (ir.Brisi(r.zirId)) {
            r.zirId = 0;
        } else {
            ir.PostaviSvojstva(r.zirId);
            r.duguje = ir.dblVrednost;
            r.potrazuje = 0;
            upozorenje();
        }
    }
    // Taken after the invoice steps, since a refused delete there may have put the amounts back. A
    // statement line stands on the debit for suppliers and on the credit for customers.
    const double iznosStavke = dobavljaci ? r.duguje : r.potrazuje;
    if (r.sizId > 0 && iznosStavke == 0) {
        clsStavkeIzvoda si;
        if (si.Brisi(r.sizId)) {
            r.sizId = 0;
        } else {
            si.PostaviSvojstva(r.sizId);
            // iznosStavke is still 0 at this point, so the restored statement line is not written
            // again further down.
            r.duguje = si.dblDuguje;
            r.potrazuje = si.dblPotrazuje;
            Poruke::PrikaziGresku(QLatin1String(kNaslovPocetnoStanje), s("Brisanje nije uspe{no!"));
        }
    }
    if (r.zurId > 0 && r.potrazuje != 0) {
        clsZurKnjiga ur;
        // The invoice is loaded before it is changed, so the fields not set here go into Izmeni
        // with their stored values; if loading fails nothing is written.
        if (ur.PostaviSvojstva(r.zurId)) {
            ur.datDatum = ur.datDatumKnjizenja = ur.datDatumPDV = ur.datDatumPrijema = dan;
            ur.dblVrednost = r.potrazuje;
            ur.Izmeni(r.zurId);
        }
    }
    if (r.zirId > 0 && r.duguje != 0) {
        clsZirKnjiga ir;
        if (ir.PostaviSvojstva(r.zirId)) {
            ir.datDatum = ir.datValuta = dan;
            ir.dblVrednost = r.duguje;
            ir.Izmeni(r.zirId);
        }
    }
    if (r.sizId > 0 && iznosStavke != 0) {
        clsStavkeIzvoda si;
        if (si.PostaviSvojstva(r.sizId)) {
            // Only the amounts are set on a statement line; its opening date belongs to the header
            // in Zag_Izv, which PromeniDatumPocetka moves.
            si.dblDuguje = r.duguje;
            si.dblPotrazuje = r.potrazuje;
            si.Izmeni(r.sizId);
        }
    }
    // Reached with all ids empty only when the row never had a document or its last one was just
    // deleted, so a row whose document refused deletion gets no second one.
    if (r.zurId <= 0 && r.zirId <= 0 && r.sizId <= 0 && (r.duguje != 0 || r.potrazuje != 0)) {
        int zur = 0, zir = 0, siz = 0;
        // The last three arguments come back with the ids of what was created; those left at 0
        // mean no document of that kind.
        cls.Dodaj_PS(r.plId, r.duguje, r.potrazuje, dobavljaci, !dobavljaci, zur, zir, siz);
        r.zurId = zur;
        r.zirId = zir;
        r.sizId = siz;
    }
}

bool Brisi(Dokument d, int idPocetnoStanje) {
    switch (d) {
        case Dokument::Ulazni:
            return clsZurKnjiga().Brisi(idPocetnoStanje);
        case Dokument::Izlazni:
            return clsZirKnjiga().Brisi(idPocetnoStanje);
        case Dokument::Stavka:
            return clsStavkeIzvoda().Brisi(idPocetnoStanje);
    }
    // The cases above cover the whole enum, so this is reached only by a value cast from outside
    // it.
    return false;
}

bool PromeniDatumPocetka(const QDate& datum) {
    const QDateTime pocetak(datum, QTime(0, 0));
    // Opening documents are dated the day before the start: a start on 1 January puts them on 31
    // December of the previous year.
    const QDateTime ps(datum.addDays(-1), QTime(0, 0));
    const int kom = sesija().lngKomId;
    try {
        const QSqlDatabase db = Veze::cnBaza();
        Transakcija t(db);
        // The three document updates share these bindings; :d stands for the day before, unlike in
        // the update of Komitenti, where it is the start date itself.
        const Sql::Vezivanja v{{s("d"), ps}, {s("k"), kom}};
        Sql::izvrsi(db, s("UPDATE Komitenti SET Kom_Datum_Pocetka = :d WHERE Kom_Id = :k"),
                    {{s("d"), pocetak}, {s("k"), kom}});
        // Ordinal 0 together with the number PS marks an opening document; both tests are needed
        // to leave the firm's other invoices alone.
        Sql::izvrsi(db,
                    s("UPDATE Zu_Rac SET Zur_Datum = :d, Zur_Datum_Prijema = :d, Zur_Valuta = :d, "
                      "Zur_Datum_Knjizenja = :d, Zur_Datum_PDV = :d WHERE Kom_Id = :k AND "
                      "Zur_Red_Br = 0 AND Zur_Br_Dok = 'PS'"),
                    v);
        Sql::izvrsi(db,
                    s("UPDATE Zi_Rac SET Zir_Datum = :d, Zir_Valuta = :d WHERE Kom_Id = :k AND "
                      "Zir_Red_Br = 0 AND Zir_Br_Dok = 'PS'"),
                    v);
        Sql::izvrsi(db,
                    s("UPDATE Zag_Izv SET Ziz_Datum = :d WHERE Kom_Id = :k AND Ziz_Red_Br = 0 AND "
                      "Ziz_Br_Dok = 'PS'"),
                    v);
        // An exception in any of the four updates skips this commit, so the start date and the
        // documents cannot drift apart.
        t.Potvrdi();
    } catch (const std::exception& e) {
        Poruke::PrikaziGresku(QLatin1String(kNaslovPocetnoStanje), s("Promena datuma nije uspela."),
                              QString::fromUtf8(e.what()));
        // The shared firm object is read again on failure as well as on success, so it shows what
        // the database holds either way.
        clsKomitent::deljeni().Vidi(kom);
        return false;
    }
    clsKomitent::deljeni().Vidi(kom);
    return true;
}

}  // namespace zorel::PocetnoStanje
