// The procedures of the delivery note's header: add, change, delete, one note and the list.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "sales/otpremnice/BrojeviOtpremnice.h"
#include "sales/otpremnice/Otpremnica.h"

namespace zorel::sales::otpremnice {

using namespace ParametriProcedure;

namespace {

// The lambdas registered here capture nothing, so what they know of a call comes through p.
void regZ(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// The values and purchase values of a note's lines, over z (the header).
const char* const kVrednostiNote =
    "COALESCE((SELECT SUM(COALESCE(s.So_Kolicina, 0) * COALESCE(s.So_Prod_Cena, 0) * (100 - "
    "COALESCE(s.So_Rabat, 0)) / 100) FROM Si_Otp s WHERE s.Zo_Id = z.Zo_Id), 0) AS Vrednost, "
    "COALESCE((SELECT SUM(COALESCE(s.So_Kolicina, 0) * COALESCE(s.So_Pros_Cena, 0)) FROM Si_Otp "
    "s WHERE s.Zo_Id = z.Zo_Id), 0) AS Nabavna_Vrednost";

// Begins with FROM, so it closes a column list, and kSpojeviImena can follow it with further
// joins. Zag_Lag is joined twice, l for the issuing location and k for the consignee's, and
// Pravna_Lica twice, pl for Pl_Id and pr for Pl_Id_Primalac. The joins are LEFT, so a note with
// none of these still gives its row.
const char* const kSpojeviNote =
    " FROM Zi_Otp z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Zag_Lag k ON k.Zlg_Id = "
    "z.Zlg_Id_Komision LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Mesta m ON "
    "m.Mes_Id = pl.Mes_Id LEFT JOIN Pravna_Lica pr ON pr.Pl_Id = z.Pl_Id_Primalac LEFT JOIN "
    "Zi_Rac r ON r.Zir_Id = z.Zir_Id";

// The warehouse, the buyer's unit, the natural person and the order, over z (the header).
const char* const kSpojeviImena =
    " LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = "
    "z.Pj_Id_Kupca LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Zi_Por zp ON "
    "zp.Zipor_Id = z.Zipor_Id";
// Needs fl from kSpojeviImena. No person gives NULL; a person with one part of the name missing
// still gives the other, because COALESCE keeps || from turning the whole into NULL.
const char* const kImeFizickogLica =
    "CASE WHEN fl.Fl_Id IS NULL THEN NULL ELSE COALESCE(fl.FL_PREZIME, '') || ' ' || "
    "COALESCE(fl.FL_IME, '') END";

}  // namespace

void registrujZaglavlje() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kOtpremnica);
    // Adding and changing share one field list, so a field added to kOtpremnica reaches both;
    // adding alone is also given firmaDokumenta().
    dokument::registrujDodaj(s("s_Zi_Otp_Dodaj"), kTabelaOtpremnice, zaglavlje,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Zi_Otp_Izmeni"), kTabelaOtpremnice, zaglavlje);
    regZ("s_Zi_Otp_Brisi", [](PozivProcedure& p) {
        // Lines go before the header, so that no line is left pointing at a deleted note and a
        // foreign key on Zo_Id would not stop the header's deletion.
        p.izvrsi(s("DELETE FROM Si_Otp WHERE Zo_Id = :ZoId"), {ceo(p, "ZoId")});
        p.izvrsi(s("DELETE FROM Zi_Otp WHERE Zo_Id = :ZoId"), {ceo(p, "ZoId")});
    });
    // An unknown id gives an empty set. The account, the unit's town and the note type are joined
    // here at the end, since the shared join texts do not bring them.
    KatalogProcedura::registrujCitanje(s("s_Zi_Otp_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT z.*, l.Zlg_Naziv, l.Zlg_Prod_Cen, k.Zlg_Naziv AS Komision, mg.Mag_Naziv AS "
              "Mag_NAZIV, mg.Mag_Red_Br, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, m.MES_NAZIV, "
              "tr.Tr_Broj AS Tekuci_Racun, pj.Pj_Naziv, pj.Pj_Adresa, pm.MES_NAZIV AS "
              "Pj_Mes_Naziv, pj.Pj_Red_Br, ") +
                QLatin1String(kImeFizickogLica) +
                s(" AS Fl_Naziv, pr.Pl_Naziv AS Primalac, zp.Zipor_Br_Dok, zp.Zipor_Red_Br, "
                  "r.Zir_Red_Br, tot.Tot_Naziv, ") +
                QLatin1String(kVrednostiNote) + QLatin1String(kSpojeviNote) +
                QLatin1String(kSpojeviImena) +
                s(" LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = z.Tr_Id LEFT JOIN Mesta pm ON "
                  "pm.Mes_Id = pj.Mes_Id LEFT JOIN Tipovi_Otpremnica tot ON tot.Tot_Id = "
                  "z.Tot_Id WHERE z.Zo_Id = :ZoId"),
            {ceo(p, "ZoId")}));
    });
    // The storno copy of a note: dated @Datum, the next ordinal of the firm and that year
    // (under the numbering lock), the source's number and the source named, every line at the
    // negated quantity, unposted and not invoiced.
    regZ("s_Zi_Otp_Storniranje", [](PozivProcedure& p) {
        // The time of day is dropped once and the same midnight goes to the numbering and to
        // Zo_Datum, so the ordinal's year is that of the stored date.
        const QDate dan = p.pDatum(s("Datum")).date();
        // An unknown source gives a NULL output before RedniBrojStorna is asked for a number.
        if (p.skalar(s("SELECT COUNT(*) FROM Zi_Otp WHERE Zo_Id = :ZId"), {ceo(p, "ZId")})
                .toInt() == 0)
            return p.postaviIzlaz(QVariant());
        const int redBr = RedniBrojStorna(p.pInt(s("ZId")), dan.startOfDay());
        // Columns not named here, such as Zo_Proknjizeno_Rob and Zir_Id, take the table's defaults
        // instead of the source's values, which is what leaves the copy unposted and uninvoiced. A
        // header column the copy is to carry must be added to both lists at the same position.
        // RETURNING hands back the key the lines need.
        const QVariant novi = p.skalar(
            s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Mag_Id, Zlg_Id_Komision, Pl_Id, Pj_Id_Kupca, "
              "Fl_Id, Pl_Id_Primalac, Zipor_Id, Tot_Id, Tr_Id, Zo_Red_Br, Zo_Br_Dok, Zo_Datum, "
              "Zo_Napomena, Zo_Robu_Primio, Zo_Broj_LK, Zo_Broj_Vozila, Zo_Ime_Vozaca, "
              "Zo_Mesto_Isporuke, Zo_Valuta, Zo_Vreme, Zo_Id_Storniran) SELECT z.Kom_Id, z.Zlg_Id, "
              "z.Mag_Id, z.Zlg_Id_Komision, z.Pl_Id, z.Pj_Id_Kupca, z.Fl_Id, z.Pl_Id_Primalac, "
              "z.Zipor_Id, z.Tot_Id, z.Tr_Id, :RedBr, z.Zo_Br_Dok, :Datum, z.Zo_Napomena, "
              "z.Zo_Robu_Primio, z.Zo_Broj_LK, z.Zo_Broj_Vozila, z.Zo_Ime_Vozaca, "
              "z.Zo_Mesto_Isporuke, z.Zo_Valuta, z.Zo_Vreme, z.Zo_Id FROM Zi_Otp z WHERE z.Zo_Id "
              "= :ZId RETURNING Zo_Id"),
            {{s("RedBr"), redBr}, {s("Datum"), dan.startOfDay()}, ceo(p, "ZId")});
        // No source row means no inserted header and no key, so the lines must not be written.
        if (novi.isNull()) return p.postaviIzlaz(QVariant());
        // The average is set to 0, not copied, because posting writes it into the lines through
        // UpisiProsecnuCenu. Price and discount keep their sign, so the quantity alone turns the
        // value: 3 at 100 less 10 % is 270, and -3 gives -270. The order keeps lines with an equal
        // So_Red_Br in the source's sequence.
        p.izvrsi(s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, Por_Id, Znl_Id, So_Red_Br, So_Opis, "
                   "So_Kolicina, So_Pros_Cena, So_Prod_Cena, So_Rabat, So_Gustina) SELECT :Novi, "
                   "Rob_Id, Por_Id, Znl_Id, So_Red_Br, So_Opis, -So_Kolicina, 0, So_Prod_Cena, "
                   "So_Rabat, So_Gustina FROM Si_Otp WHERE Zo_Id = :ZId ORDER BY So_Red_Br, So_Id"),
                 {{s("Novi"), novi}, ceo(p, "ZId")});
        // The stored value is negated rather than summed again, so the two notes cancel to the
        // cent: 270.00 gives -270.00. A source with no value gives NULL.
        p.izvrsi(s("UPDATE Zi_Otp SET Zo_Vrednost = -(SELECT Zo_Vrednost FROM Zi_Otp WHERE "
                   "Zo_Id = :ZId) WHERE Zo_Id = :Novi"),
                 {ceo(p, "ZId"), {s("Novi"), novi}});
        p.postaviIzlaz(novi);
    });
    // The firm's notes of the period from the location (0: any) with a line of the article.
    regZ("s_Zi_Otp_Morik_Otpreme", [](PozivProcedure& p) {
        // Both ends of the period count here, while s_Zi_Otp_Lista leaves its end out. EXISTS
        // gives a note once even when the article stands on several of its lines; a join to the
        // lines would repeat it.
        p.vratiSkup(p.upit(
            s("SELECT z.Zo_Id, z.Zo_Red_Br, z.Zo_Br_Dok, z.Zo_Datum, z.Zlg_Id, l.Zlg_Naziv, "
              "z.Pl_Id, pl.Pl_Naziv, ") +
                QLatin1String(kVrednostiNote) + QLatin1String(kSpojeviNote) +
                s(" WHERE z.Kom_Id = :KomId AND z.Zo_Datum >= :Od AND z.Zo_Datum <= :Do AND "
                  "(:ZlgId1 <= 0 OR z.Zlg_Id = :ZlgId2) AND EXISTS (SELECT 1 FROM Si_Otp x WHERE "
                  "x.Zo_Id = z.Zo_Id AND x.Rob_Id = :RobId) ORDER BY z.Zo_Datum, z.Zo_Red_Br"),
            {ceo(p, "KomId"),
             datum(p, "Od"),
             datum(p, "Do"),
             {s("ZlgId1"), p.pInt(s("ZlgId"))},
             {s("ZlgId2"), p.pInt(s("ZlgId"))},
             ceo(p, "RobId")}));
    });
    // The chooser's earlier values of the legal person's notes (of every firm).
    regZ("s_Zi_Otp_Vozila", [](PozivProcedure& p) {
        // A leading point marks a registration retired by s_Zi_Otp_Ponisti_Vozilo, so such values
        // are no longer offered.
        p.vratiSkup(p.upit(s("SELECT DISTINCT Zo_Broj_Vozila AS Naziv FROM Zi_Otp WHERE Pl_Id "
                             "= :PlId AND Zo_Broj_Vozila IS NOT NULL AND Zo_Broj_Vozila <> '' "
                             "AND SUBSTR(Zo_Broj_Vozila, 1, 1) <> '.' ORDER BY 1"),
                           {ceo(p, "PlId")}));
    });
    regZ("s_Zi_Otp_Mesta_Isporuke", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT DISTINCT Zo_Mesto_Isporuke AS Naziv FROM Zi_Otp WHERE Pl_Id "
                             "= :PlId AND Zo_Mesto_Isporuke IS NOT NULL AND Zo_Mesto_Isporuke <> "
                             "'' ORDER BY 1"),
                           {ceo(p, "PlId")}));
    });
    // A registration made inactive in every note of every firm.
    regZ("s_Zi_Otp_Ponisti_Vozilo", [](PozivProcedure& p) {
        const QString broj = p.pText(s("BrojVozila"));
        // Without this return an empty number would match the notes whose registration is empty
        // and mark them with a bare point.
        if (broj.isEmpty()) return;
        // The point takes one of the 30 characters kept: AB-1 becomes .AB-1, while a number of 30
        // characters loses its last. The comparison is exact, so another spelling of the same
        // registration stays active.
        p.izvrsi(s("UPDATE Zi_Otp SET Zo_Broj_Vozila = :Novi WHERE Zo_Broj_Vozila = :Broj"),
                 {{s("Novi"), QString(QLatin1Char('.') + broj).left(30)}, {s("Broj"), broj}});
    });
    // The firm's notes, without those of the firm's own stock location ("@ZlgId" above 0), dated
    // from "@Od" and before "@Do" where those are given.
    regZ("s_Zi_Otp_Lista", [](PozivProcedure& p) {
        // A ZlgId above 0 leaves that location out here, while in s_Zi_Otp_Morik_Otpreme it
        // selects it.
        Sql::Vezivanja v{
            ceo(p, "KomId"), {s("ZlgId1"), p.pInt(s("ZlgId"))}, {s("ZlgId2"), p.pInt(s("ZlgId"))}};
        QString period;
        // A condition and its value are added together, so the text and the bindings stay in step;
        // a NULL bound leaves that side of the period open.
        if (!p.pNull(s("Od")).isNull()) {
            period += s(" AND z.Zo_Datum >= :Od");
            v.push_back(datum(p, "Od"));
        }
        if (!p.pNull(s("Do")).isNull()) {
            // The end itself is excluded, so the whole of January needs Do as 1 February.
            period += s(" AND z.Zo_Datum < :Do");
            v.push_back(datum(p, "Do"));
        }
        // COALESCE keeps the notes without a location, since NULL <> 5 is not true in SQL and
        // would drop them. The period must stay between WHERE and ORDER BY, and both join texts
        // are needed for the aliases used in the columns.
        p.vratiSkup(
            p.upit(s("SELECT z.Zo_Id, z.Zo_Red_Br, z.Zo_Br_Dok, z.Zo_Datum, z.Zlg_Id, l.Zlg_Naziv, "
                     "l.Zlg_Prod_Cen, k.Zlg_Naziv AS Komision, z.Mag_Id, mg.Mag_Naziv AS "
                     "Mag_NAZIV, z.Pl_Id, pl.Pl_Naziv, pl.Pl_Adresa, pj.Pj_Naziv, pj.Pj_Red_Br, "
                     "z.Fl_Id, ") +
                       QLatin1String(kImeFizickogLica) +
                       s(" AS Fl_Naziv, pr.Pl_Naziv AS Primalac, z.Zipor_Id, zp.Zipor_Red_Br, "
                         "r.Zir_Red_Br, ") +
                       QLatin1String(kVrednostiNote) +
                       s(", z.Zo_Proknjizeno_Rob, z.Zo_Proknjizeno_Fin, z.Zo_Storno") +
                       QLatin1String(kSpojeviNote) + QLatin1String(kSpojeviImena) +
                       s(" WHERE z.Kom_Id = :KomId AND (:ZlgId1 <= 0 OR COALESCE(z.Zlg_Id, 0) <> "
                         ":ZlgId2)") +
                       period + s(" ORDER BY z.Zo_Datum, z.Zo_Red_Br, z.Zo_Id"),
                   v));
    });
}

}  // namespace zorel::sales::otpremnice
