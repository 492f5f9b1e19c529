// The procedures of the transfer records: headers, posting-element values, goods rows, income
// and expense rows, additional data, agencies and the posting-element lookup. They run on the
// transfer connection; the add and change procedures write the columns of the record tables.
#include "core/DokumentPosalji.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/ZapisPrenosa.h"

namespace zorel::prenos {
namespace {

// A table of child rows: its key and the parameter that names a row in its change, view and
// delete (the procedures name it differently).
struct Tabela {
    const char* ime;
    const char* kljuc;
    const char* izmeni;
    const char* vidi;
    const char* brisi;
};

template <class Z, size_t N>
void registrujTabelu(const char* prefiks, const Tabela& t, const dokument::Polje<Z> (&polja)[N],
                     const QString& upit) {
    const QString p = s(prefiks);
    const QString kljuc = s(t.kljuc);
    const std::vector<dokument::OpisPolja> opisi =
        dokument::opisi(std::span<const dokument::Polje<Z>>(polja));
    dokument::registrujDodaj(p + s("_Dodaj"), {s(t.ime), kljuc, s(t.izmeni)}, opisi);
    // A sent document's rows, whose keys nobody reads: written without waiting for each.
    dokument::registrujPosalji(p + s("_Posalji"), {s(t.ime), kljuc, s(t.izmeni)}, opisi);
    dokument::registrujIzmeni(p + s("_Izmeni"), {s(t.ime), kljuc, s(t.izmeni)}, opisi);
    KatalogProcedura::registruj(p + s("_Lista"), [upit, kljuc](PozivProcedure& c) {
        c.vratiSkup(c.upit(upit + s(" WHERE x.Zprn_Id = :z ORDER BY x.") + kljuc,
                           {{s("z"), c.pInt(s("ZprnId"))}}));
    });
    const QString vidi = s(t.vidi);
    KatalogProcedura::registruj(p + s("_Vidi"), [upit, kljuc, vidi](PozivProcedure& c) {
        c.vratiSkup(c.upit(upit + s(" WHERE x.") + kljuc + s(" = :k"), {{s("k"), c.pInt(vidi)}}));
    });
    const QString brisi = s("DELETE FROM ") + s(t.ime) + s(" WHERE ") + kljuc + s(" = :k");
    const QString parametarBrisi = s(t.brisi);
    KatalogProcedura::registruj(p + s("_Brisi"), [brisi, parametarBrisi](PozivProcedure& c) {
        c.postaviIzlaz(c.izvrsi(brisi, {{s("k"), c.pInt(parametarBrisi)}}));
    });
}

const char* kZaglavlje =
    "SELECT x.*, d.Dok_Oznaka, d.Dok_Naziv, pl.Pl_Naziv AS Partner FROM Zag_Prenos x "
    "LEFT JOIN Dokument d ON d.Dok_Id = x.Dok_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = x.Pl_Id";
const char* kVrednosti =
    "SELECT x.*, k.Ke_Naziv, k.Ke_Opis, k.Ke_Naziv AS Element, x.Sprn_Vrednost AS Vrednost, "
    "l.Zlg_Naziv FROM Stv_Prenos x LEFT JOIN Knjizni_Elementi k ON k.Ke_Id = x.Ke_Id "
    "LEFT JOIN Zag_Lag l ON l.Zlg_Id = x.Zlg_Id";

void registrujZaglavlje() {
    const dokument::Tabela t{s("Zag_Prenos"), s("Zprn_Id"), s("ZprnId")};
    const std::vector<dokument::OpisPolja> opisi =
        dokument::opisi(std::span<const dokument::Polje<ZaglavljePrenosa>>(kPoljaZaglavlja));
    dokument::registrujDodaj(s("s_Zag_Prenos_Dodaj"), t, opisi);
    dokument::registrujIzmeni(s("s_Zag_Prenos_Izmeni"), t, opisi);
    KatalogProcedura::registruj(s("s_Zag_Prenos_Lista"), [](PozivProcedure& c) {
        c.vratiSkup(c.upit(s(kZaglavlje) + s(" WHERE x.Agn_Id = :a AND x.Pl_Id_Komitenta = :k "
                                             "AND x.Pj_Id_Komitenta = :j ORDER BY x.Zprn_Red_Br, "
                                             "x.Zprn_Id"),
                           {{s("a"), c.pInt(s("@AgnId"))},
                            {s("k"), c.pInt(s("@PlIdKomitenta"))},
                            {s("j"), c.pInt(s("@PjIdKomitenta"))}}));
    });
    KatalogProcedura::registruj(s("s_Zag_Prenos_Vidi"), [](PozivProcedure& c) {
        c.vratiSkup(
            c.upit(s(kZaglavlje) + s(" WHERE x.Zprn_Id = :z"), {{s("z"), c.pInt(s("ZprnId"))}}));
    });
    // The child rows go with their header (the references cascade).
    KatalogProcedura::registruj(s("s_Zag_Prenos_Brisi"), [](PozivProcedure& c) {
        c.postaviIzlaz(c.izvrsi(s("DELETE FROM Zag_Prenos WHERE Zprn_Id = :z"),
                                {{s("z"), c.pInt(s("ZprnId"))}}));
    });
}

void registrujDodatnePodatke() {
    // The value as "@Output" and as the one row of its set ("" when the header has none).
    KatalogProcedura::registruj(s("s_Dodatni_Podaci_Daj_Vrednost"), [](PozivProcedure& c) {
        RecordSet rs =
            c.upit(s("SELECT Dp_Vrednost AS Vrednost FROM Dodatni_Podaci WHERE "
                     "Zprn_Id = :z AND Dp_Polje = :p ORDER BY Dp_Id"),
                   {{s("z"), c.pInt(s("ZprnId"))}, {s("p"), c.pText(s("@Polje")).left(50)}});
        QString v = s("");
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            v = rs.value(0).toString().left(1024);
        }
        c.postaviIzlaz(v);
        c.vratiSkup(std::move(rs));
    });
}

void registrujAgencije() {
    KatalogProcedura::registruj(s("s_Agencije_Nadji_Po_Pl_Id"), [](PozivProcedure& c) {
        const QVariant id = c.skalar(s("SELECT min(Agn_Id) FROM Agencije WHERE Pl_Id = :p"),
                                     {{s("p"), c.pInt(s("@PlIdAgencije"))}});
        c.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
    });
    KatalogProcedura::registruj(s("s_Agencije_Dodaj"), [](PozivProcedure& c) {
        c.postaviIzlaz(c.skalar(
            s("INSERT INTO Agencije (Pl_Id, Agn_Naziv) VALUES (:p, :n) "
              "RETURNING Agn_Id"),
            {{s("p"), c.pInt(s("@PlIdAgencije"))}, {s("n"), c.pText(s("@Naziv")).left(150)}}));
    });
}

// The element of that name for the document code; created when the type has none, so that the
// receiving side finds a name on every row it posts. -1 only when no type has the code.
void registrujKnjizneElemente() {
    KatalogProcedura::registruj(s("s_Knjizni_Elementi_Nadji_Id"), [](PozivProcedure& c) {
        const QVariant dok = c.skalar(s("SELECT min(Dok_Id) FROM Dokument WHERE Dok_Oznaka = :o"),
                                      {{s("o"), c.pText(s("@DokOznaka")).left(5)}});
        if (dok.isNull()) {
            c.postaviIzlaz(-1);
            return;
        }
        const QString element = c.pText(s("@Element")).left(50);
        const QVariant ke =
            c.skalar(s("SELECT min(Ke_Id) FROM Knjizni_Elementi WHERE Dok_Id = :d AND "
                       "Ke_Naziv = :e"),
                     {{s("d"), dok}, {s("e"), element}});
        if (!ke.isNull()) {
            c.postaviIzlaz(ke);
            return;
        }
        c.postaviIzlaz(
            c.skalar(s("INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis) "
                       "VALUES (:d, :e, :o) RETURNING Ke_Id"),
                     {{s("d"), dok}, {s("e"), element}, {s("o"), c.pText(s("@Opis")).left(100)}}));
    });
}

// A kind's documents to send, one body for every kind: the firm's of the period (both days
// included) not marked as sent yet and, for a kind whose header has a posted-to-stock flag,
// posted; with the id, the number (the ordinal for PAZ and PS), the date and the partner's name
// (Null for a kind without partner column). The stock folders' earlier lists of these names
// give way to it.
void registrujListeZaPrenos() {
    for (const VrstaZaPrenos& v : vrsteZaPrenos()) {
        const QString z = s("z.") + s(v.prefiks);
        const QString redBr = s(v.prefiks) + s("_Red_Br");
        QString sql =
            s("SELECT ") + z + s("_Id, z.") + brojDokumenta(v) + s(", ") +
            (brojDokumenta(v) == redBr ? QString() : s("z.") + redBr + s(", ")) + z +
            s("_Datum, ") +
            (v.plKolona ? s("pl.Pl_Naziv") : s("CAST(NULL AS VARCHAR(250)) AS Pl_Naziv")) +
            s(" FROM ") + tabela(v) + s(" z");
        if (v.plKolona) sql += s(" LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.") + s(v.plKolona);
        sql += s(" WHERE z.Kom_Id = :KomId AND ") + z + s("_Datum >= :Od AND ") + z +
               s("_Datum < :Posle AND z.") + oznakaPoslatog(v) + s(" = 0");
        if (v.naLageru) sql += s(" AND z.") + s(v.naLageru) + s(" <> 0");
        sql += s(" ORDER BY ") + z + s("_Datum, ") + z + s("_Id");
        const Procedura lista = [sql](PozivProcedure& c) {
            const QDate od = c.pDatum(s("@Od")).date();
            const QDate doDana = c.pDatum(s("@Do")).date();
            c.vratiSkup(c.upit(sql, {{s("KomId"), c.pInt(s("@KomId"))},
                                     {s("Od"), QDateTime(od, QTime(0, 0))},
                                     {s("Posle"), QDateTime(doDana.addDays(1), QTime(0, 0))}}));
        };
        if (KatalogProcedura::postoji(imeListe(v)))
            KatalogProcedura::zameni(imeListe(v), lista);
        else
            KatalogProcedura::registruj(imeListe(v), lista);
    }
}

}  // namespace

void registrujProcedure() {
    registrujZaglavlje();
    registrujTabelu("s_Stv_Prenos", {"Stv_Prenos", "Sprn_Id", "SprId", "SprnId", "SprId"},
                    kPoljaVrednosti, s(kVrednosti));
    registrujTabelu("s_Stv_Roba", {"Stv_Roba", "Stvr_Id", "StvrId", "StvrId", "StvrId"}, kPoljaRobe,
                    s("SELECT x.* FROM Stv_Roba x"));
    registrujTabelu("s_Prihodi_Rashodi", {"Prihodi_Rashodi", "Pr_Id", "SprId", "PrId", "PrId"},
                    kPoljaPrihoda, s("SELECT x.* FROM Prihodi_Rashodi x"));
    registrujTabelu("s_Dodatni_Podaci", {"Dodatni_Podaci", "Dp_Id", "DpId", "DpId", "DpId"},
                    kPoljaDodatnih, s("SELECT x.* FROM Dodatni_Podaci x"));
    registrujDodatnePodatke();
    registrujAgencije();
    registrujKnjizneElemente();
    registrujListeZaPrenos();
}

}  // namespace zorel::prenos
