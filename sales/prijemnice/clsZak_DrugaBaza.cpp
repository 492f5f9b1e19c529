// The copy of a goods receipt into a second database: the supplier, the producers and the
// publishers with their places found or added there by value, an article per line (the one of
// the same code when that database has it), its book row and the line, all in one transaction
// on that database. The target and its firm, location and ordinal offset are settings; the
// connection string is never shown or logged.
#include "core/ZasebnaVeza.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "sales/prijemnice/clsZak.h"

#include <QHash>

namespace zorel {
namespace {

// The name under which ZasebnaVeza opens the second connection. It is kept apart from
// modBaza::kCnBaza, which names the main one, so the two can be used side by side during a copy.
const QString kVezaDrugeBazePri = QStringLiteral("cnPrijemnicaDrugaBaza");
const QString kSekcijaDrugeBaze = QStringLiteral("Prijemnica u drugu bazu");

// Turns an id field into a value to bind: a positive id stays, anything else becomes an empty
// QVariant, which Qt binds as NULL, so an optional reference is left empty instead of pointing at
// row 0. The ids that pass through here (country, goods type, group, unit, tax and the like) are
// written unchanged, so they have to mean the same thing in both databases.
QVariant idIliNullPri(const QVariant& v) {
    return modStandardneFunkcije::DajBrojPolja(v) > 0 ? QVariant(v.toInt()) : QVariant();
}

// Partners of the main database and their copies there, within one copy.
class KopijaPartneraPri {
  public:
    explicit KopijaPartneraPri(const QSqlDatabase& cilj) : cilj_(cilj) {}

    // The partner's id there; 0 for none and, after "Postanski broj", for a partner whose
    // place has no postal code; Greska on an error.
    int kopiraj(const QVariant& plId) {
        const int id = int(modStandardneFunkcije::DajBrojPolja(plId));
        if (id <= 0) return 0;
        // A partner met again, say as the supplier and as the producer of several lines, is
        // answered from memory without touching either database. Only successful copies are
        // remembered, so a partner without a postal code is read again, and its message shown
        // again, each time it is met.
        if (const auto it = kopije_.constFind(id); it != kopije_.cend()) return *it;
        // The LEFT JOIN keeps a partner that has no place at all: its postal code then comes back
        // empty and it ends in the message below, while an empty result can only mean that the
        // partner itself does not exist.
        const RecordSet pl = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT p.Vpr_Id, p.Pl_Sifra, p.Pl_Naziv, p.Pl_Maticni_Broj, p.Pl_PIB, p.Pl_PDV, "
              "m.Drz_Id, m.MES_NAZIV, m.Mes_Postanski_Broj FROM Pravna_Lica p LEFT JOIN Mesta m "
              "ON m.Mes_Id = p.Mes_Id WHERE p.Pl_Id = :Pl"),
            {{s("Pl"), id}});
        if (pl.Eof()) throw Greska(s("Prijemnica"), s("Partner"));
        const QString postanski = pl.value(s("Mes_Postanski_Broj")).toString().trimmed();
        if (postanski.isEmpty()) {
            modOpsti::PrikaziObavestenje(s("Postanski broj"));
            return 0;
        }
        // MIN without GROUP BY gives one row in every case: NULL when no place has this postal
        // code, which is what the test below relies on, and the lowest id when several have it.
        // The place's name is not compared.
        QVariant mesto =
            Sql::skalar(cilj_, s("SELECT MIN(Mes_Id) FROM Mesta WHERE Mes_Postanski_Broj = :Broj"),
                        {{s("Broj"), postanski}});
        if (mesto.isNull())
            mesto = Sql::skalar(cilj_,
                                s("INSERT INTO Mesta (Drz_Id, MES_NAZIV, Mes_Postanski_Broj) "
                                  "VALUES (:Drz, :Naziv, :Broj) RETURNING Mes_Id"),
                                {{s("Drz"), idIliNullPri(pl.value(s("Drz_Id")))},
                                 {s("Naziv"), pl.value(s("MES_NAZIV"))},
                                 {s("Broj"), postanski}});
        // The partner is recognised by its exact name alone; its code, registration number and tax
        // number play no part. One found this way is used as it stands there, and neither its data
        // nor its place is brought up to date.
        QVariant novi =
            Sql::skalar(cilj_, s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Naziv = :Naziv"),
                        {{s("Naziv"), pl.value(s("Pl_Naziv"))}});
        if (novi.isNull())
            novi = Sql::skalar(
                cilj_,
                s("INSERT INTO Pravna_Lica (Mes_Id, Vpr_Id, Pl_Sifra, Pl_Naziv, Pl_Maticni_Broj, "
                  "Pl_PIB, Pl_PDV) VALUES (:Mes, :Vpr, :Sifra, :Naziv, :Mb, :Pib, :Pdv) "
                  "RETURNING Pl_Id"),
                {{s("Mes"), mesto.toInt()},
                 {s("Vpr"), idIliNullPri(pl.value(s("Vpr_Id")))},
                 {s("Sifra"), pl.value(s("Pl_Sifra"))},
                 {s("Naziv"), pl.value(s("Pl_Naziv"))},
                 {s("Mb"), pl.value(s("Pl_Maticni_Broj"))},
                 {s("Pib"), pl.value(s("Pl_PIB"))},
                 {s("Pdv"), pl.value(s("Pl_PDV"))}});
        // Without a usable id the whole copy is given up: the exception leaves through
        // IskopirajPrijemnicuUDruguBazu, whose catch turns it into -1.
        if (novi.toInt() <= 0) throw Greska(s("Prijemnica"), s("Partner"));
        kopije_.insert(id, novi.toInt());
        return novi.toInt();
    }

  private:
    // A QSqlDatabase is a handle, so this copy shares the caller's connection and the inserts made
    // here belong to the transaction the caller opened on it. The object must not outlive that
    // connection.
    QSqlDatabase cilj_;
    // From Pl_Id in the main database to Pl_Id in the target; both are positive, since 0 is never
    // stored.
    QHash<int, int> kopije_;
};

// For the results of kopiraj, where 0 stands for no partner and has to reach the database as NULL.
QVariant partnerIliNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }

}  // namespace

clsZak::DrugaBaza clsZak::PodesavanjaDrugeBaze() {
    const QString ini = sesija().strIniFile;
    const auto citaj = [&](const char* kljuc, const QString& pod) {
        return modOpsti::CitajIni(ini, kSekcijaDrugeBaze, QLatin1String(kljuc), pod);
    };
    // The default is derived from the main connection string. When that string does not contain
    // the replaced name in exactly this case, the default remains the main connection itself, and
    // IskopirajPrijemnicuUDruguBazu then refuses to copy.
    QString podrazumevana = modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza));
    podrazumevana.replace(s("Holmo"), s("Brenvik"), Qt::CaseSensitive);
    DrugaBaza d;
    d.konekcija = citaj("Konekcija", podrazumevana);
    // The defaults here are used by CitajIni, not by toInt: a setting whose text is not a whole
    // number becomes 0, not 1, 31 or 25.
    d.komId = citaj("Kom_Id", s("1")).toInt();
    d.zlgId = citaj("Zlg_Id", s("31")).toInt();
    d.pomakRednogBroja = citaj("Pomak_Rednog_Broja", s("25")).toInt();
    return d;
}

int clsZak::IskopirajPrijemnicuUDruguBazu(int lngZupId) {
    if (lngZupId == 0) return 0;
    const DrugaBaza d = PodesavanjaDrugeBaze();
    // A copy into the database the receipt lives in would only double it.
    if (d.konekcija.trimmed().isEmpty() ||
        d.konekcija == modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)))
        return -1;
    try {
        const QSqlDatabase glavna = modBaza::cnBaza();
        const RecordSet z = Sql::upit(
            glavna,
            s("SELECT Pl_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, Zup_Datum_Prijema, Zup_Vrednost, "
              "Zup_PDV, Zup_Napomena FROM Zu_Pri WHERE Zup_Id = :Z"),
            {{s("Z"), lngZupId}});
        if (z.Eof()) return -1;
        // One row per line, with its article and, where there is one, its book. A book shares the
        // id of its article, and the LEFT JOIN leaves the Knj_ and other book fields NULL for
        // goods that are not books; Knj_Id is tested for that further down.
        const RecordSet linije = Sql::upit(
            glavna,
            s("SELECT st.Por_Id, st.Sup_Red_Br, st.Sup_Kolicina, st.Sup_Nab_Cen, st.Sup_Neto_Cen, "
              "st.Sup_Prod_Cen, st.Sup_Rabat, st.Sup_Vrednost, r.Tr_Id, r.Grp_Id, r.Jm_Id, "
              "r.Pl_Id_Proizvodjac, r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Cena, r.Rob_Bar_Kod, "
              "k.Knj_Id, k.Kpis_Id, k.Jz_Id, k.Opr_Id, k.Pl_Id_Izdavac, k.Knj_Naziv, k.Knj_Autor, "
              "k.Knj_Godina, k.Knj_ISBN, k.Knj_Datum_Promene, k.Knj_Rabat, k.Knj_Popust FROM "
              "Su_Pri st JOIN Roba r ON r.Rob_Id = st.Rob_Id LEFT JOIN Knjige k ON k.Knj_Id = "
              "st.Rob_Id WHERE st.Zup_Id = :Z ORDER BY st.Sup_Red_Br, st.Sup_Id"),
            {{s("Z"), lngZupId}});

        // The order of these declarations matters: locals are destroyed in reverse, so the partner
        // copier and the transaction are gone before the connection they work on.
        const ZasebnaVeza veza(kVezaDrugeBazePri, d.konekcija);
        const QSqlDatabase cilj = veza.db();
        // Everything written to the target from here on counts only once Potvrdi is reached. The
        // early returns and the exceptions below all leave before it.
        Transakcija t(cilj);
        KopijaPartneraPri partneri(cilj);
        // A supplier that cannot be copied leaves the receipt without its partner: no copy.
        const int dobavljac = partneri.kopiraj(z.value(s("Pl_Id")));
        // A receipt that names no supplier passes and is copied with a NULL Pl_Id. Only a supplier
        // that is named but came back as 0, for want of a postal code, stops the copy.
        if (modStandardneFunkcije::DajBrojPolja(z.value(s("Pl_Id"))) > 0 && dobavljac <= 0)
            return -1;
        // The ordinal there: the receipt's shifted by the setting; taken there already (an
        // earlier copy), the next free one of its year (a repeat the unique index there
        // refuses).
        const QDateTime datum = modStandardneFunkcije::DajDatumPolja(z.value(s("Zup_Datum")));
        const int godina = datum.isValid() ? datum.date().year() : 0;
        // A half-open range, so that a receipt late on 31 December still counts: a date of 15
        // March 2024 gives from 1 January 2024 00:00 up to, but not including, 1 January 2025
        // 00:00.
        const Sql::Vezivanja opseg{{s("Kom"), d.komId},
                                   {s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                                   {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}};
        // Shared by the count and the maximum below, so that both look at the same receipts. The
        // series is fixed at Zup_Inostrana = 0; that of the source receipt is not read.
        const QString uOpsegu =
            s(" FROM Zu_Pri WHERE Kom_Id = :Kom AND Zup_Inostrana = 0 AND Zup_Datum >= :Od AND "
              "Zup_Datum < :Do");
        // With the offset 25, receipt 12 asks for 37. If 37 is taken there and the highest ordinal
        // of that year is 40, it gets 41.
        int redBr = z.value(s("Zup_Red_Br")).toInt() + d.pomakRednogBroja;
        if (Sql::skalar(cilj, s("SELECT COUNT(*)") + uOpsegu + s(" AND Zup_Red_Br = :Rb"),
                        opseg + Sql::Vezivanja{{s("Rb"), redBr}})
                .toInt() > 0)
            redBr = Sql::skalar(cilj, s("SELECT COALESCE(MAX(Zup_Red_Br), 0) + 1") + uOpsegu, opseg)
                        .toInt();
        // The header goes in first because the lines need its id. Its value is the stored one, not
        // a sum of the lines, and neither a posting state nor a calculation number is passed on.
        const int novi =
            Sql::skalar(
                cilj,
                s("INSERT INTO Zu_Pri (Kom_Id, Pl_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
                  "Zup_Datum_Prijema, Zup_Vrednost, Zup_PDV, Zup_Napomena) VALUES (:Kom, :Pl, "
                  ":Zlg, :RedBr, :BrDok, :Datum, :Prijem, :Vrednost, :Pdv, :Napomena) RETURNING "
                  "Zup_Id"),
                {{s("Kom"), d.komId},
                 {s("Pl"), partnerIliNull(dobavljac)},
                 {s("Zlg"), d.zlgId},
                 {s("RedBr"), redBr},
                 {s("BrDok"), z.value(s("Zup_Br_Dok"))},
                 {s("Datum"), z.value(s("Zup_Datum"))},
                 {s("Prijem"), z.value(s("Zup_Datum_Prijema"))},
                 {s("Vrednost"), z.value(s("Zup_Vrednost"))},
                 {s("Pdv"), z.value(s("Zup_PDV"))},
                 {s("Napomena"), z.value(s("Zup_Napomena"))}})
                .toInt();
        if (novi <= 0) return -1;
        // The loop moves through its own RecordSet, since linije is const. A receipt without lines
        // is copied as a header alone.
        for (RecordSet l = linije; !l.Eof(); l.MoveNext()) {
            const auto v = [&](const char* k) { return l.value(QLatin1String(k)); };
            const QString sifra = v("Rob_Sifra").toString();
            // The first character is replaced, not preceded: "20453" becomes "10453", and an empty
            // code becomes "1". Codes that differ only in their first character therefore lead to
            // the same article there.
            const QString novaSifra = s("1") + sifra.mid(1);
            // An article code is unique within a firm: a code copied before is that article.
            QVariant rob = Sql::skalar(
                cilj, s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :Kom AND Rob_Sifra = :Sifra"),
                {{s("Kom"), d.komId}, {s("Sifra"), novaSifra}});
            // An article found there is used untouched: its name, price and book row stay, and its
            // producer and publisher are not copied. When a receipt has the same new article on
            // two lines, the first inserts it and the second finds it, as both run in one
            // transaction.
            if (rob.isNull()) {
                // Unlike the supplier, a producer that cannot be copied for want of a postal code
                // does not stop the copy; the article is entered without one. The same holds for
                // the publisher of a book.
                const int proizvodjac = partneri.kopiraj(v("Pl_Id_Proizvodjac"));
                rob = Sql::skalar(
                    cilj,
                    s("INSERT INTO Roba (Kom_Id, Tr_Id, Grp_Id, Jm_Id, Pl_Id_Proizvodjac, "
                      "Rob_Sifra, Rob_Stara_Sifra, Rob_NAZIV, Rob_Cena, Rob_Bar_Kod) VALUES (:Kom, "
                      ":Tr, :Grp, :Jm, :Proizvodjac, :Sifra, :Stara, :Naziv, :Cena, :BarKod) "
                      "RETURNING Rob_Id"),
                    {{s("Kom"), d.komId},
                     {s("Tr"), idIliNullPri(v("Tr_Id"))},
                     {s("Grp"), idIliNullPri(v("Grp_Id"))},
                     {s("Jm"), idIliNullPri(v("Jm_Id"))},
                     {s("Proizvodjac"), partnerIliNull(proizvodjac)},
                     {s("Sifra"), novaSifra},
                     {s("Stara"), sifra},
                     {s("Naziv"), v("Rob_NAZIV")},
                     {s("Cena"), v("Rob_Cena")},
                     {s("BarKod"), v("Rob_Bar_Kod")}});
                if (rob.toInt() <= 0) return -1;
                if (!v("Knj_Id").isNull()) {
                    const int izdavac = partneri.kopiraj(v("Pl_Id_Izdavac"));
                    // The book row takes the new article's id as its own key, so it can only be
                    // written after the article. Of the texts, the author alone goes through the
                    // two modFont conversions.
                    Sql::izvrsi(
                        cilj,
                        s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, "
                          "Knj_Naziv, Knj_Autor, Knj_Godina, Knj_ISBN, Knj_Datum_Promene, "
                          "Knj_Rabat, Knj_Popust) VALUES (:Knj, :Kpis, :Jz, :Opr, :Izdavac, "
                          ":Naziv, :Autor, :Godina, :Isbn, :Promena, :Rabat, :Popust)"),
                        {{s("Knj"), rob.toInt()},
                         {s("Kpis"), idIliNullPri(v("Kpis_Id"))},
                         {s("Jz"), idIliNullPri(v("Jz_Id"))},
                         {s("Opr"), idIliNullPri(v("Opr_Id"))},
                         {s("Izdavac"), partnerIliNull(izdavac)},
                         {s("Naziv"), v("Knj_Naziv")},
                         {s("Autor"),
                          modFont::WinUUnicode(modFont::YuUWin(v("Knj_Autor").toString()))},
                         {s("Godina"), v("Knj_Godina")},
                         {s("Isbn"), v("Knj_ISBN")},
                         {s("Promena"), v("Knj_Datum_Promene")},
                         {s("Rabat"), v("Knj_Rabat")},
                         {s("Popust"), v("Knj_Popust")}});
                }
            }
            // Quantity, prices, discount and value are written as stored, directly and not through
            // clsSak, so no code here recalculates the net price, the line's value or the
            // header's.
            Sql::izvrsi(cilj,
                        s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, "
                          "Sup_Nab_Cen, Sup_Neto_Cen, Sup_Prod_Cen, Sup_Rabat, Sup_Vrednost) "
                          "VALUES (:Zup, :Rob, :Por, :RedBr, :Kol, :Nab, :Neto, :Prod, :Rabat, "
                          ":Vrednost)"),
                        {{s("Zup"), novi},
                         {s("Rob"), rob.toInt()},
                         {s("Por"), idIliNullPri(v("Por_Id"))},
                         {s("RedBr"), v("Sup_Red_Br")},
                         {s("Kol"), v("Sup_Kolicina")},
                         {s("Nab"), v("Sup_Nab_Cen")},
                         {s("Neto"), v("Sup_Neto_Cen")},
                         {s("Prod"), v("Sup_Prod_Cen")},
                         {s("Rabat"), v("Sup_Rabat")},
                         {s("Vrednost"), v("Sup_Vrednost")}});
        }
        // Confirmed only after the last line, so a header is never kept with part of its lines. An
        // exception thrown here also ends in the catch below and gives -1.
        t.Potvrdi();
        return novi;
    } catch (const std::exception&) {
        // The error's text may carry the target: the caller reports the failure alone.
        return -1;
    }
}

}  // namespace zorel
