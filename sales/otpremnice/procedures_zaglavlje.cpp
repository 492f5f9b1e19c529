// The procedures of the delivery note's header: add, change, delete, one note and the list.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"

namespace zorel::sales::otpremnice {

using namespace ParametriProcedure;

namespace {

void regZ(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// The header's values after its key, in the order of the columns of kKoloneZaglavlja.
Sql::Vezivanja vrednostiZaglavlja(const PozivProcedure& p) {
    return {id(p, "ZlgId"),
            id(p, "MagId"),
            id(p, "ZlgIdKomision"),
            id(p, "PlId"),
            id(p, "PjIdKupca"),
            id(p, "FlId"),
            id(p, "PlIdPrimalac"),
            id(p, "ZiporId"),
            id(p, "TotId"),
            ceo(p, "RedBr"),
            tekst(p, "BrDok", 20),
            datum(p, "Datum"),
            tekst(p, "Napomena", 250),
            tekst(p, "RobuPrimio", 100),
            tekst(p, "BrojLK", 100),
            tekst(p, "BrojVozila", 30),
            tekst(p, "ImeVozaca", 100),
            tekst(p, "MestoIsporuke", 50),
            id(p, "TrId"),
            datum(p, "Valuta"),
            {s("Vreme"), p.p(s("Vreme"))}};
}

// The values and purchase values of a note's lines, over z (the header).
const char* const kVrednostiNote =
    "COALESCE((SELECT SUM(COALESCE(s.So_Kolicina, 0) * COALESCE(s.So_Prod_Cena, 0) * (100 - "
    "COALESCE(s.So_Rabat, 0)) / 100) FROM Si_Otp s WHERE s.Zo_Id = z.Zo_Id), 0) AS Vrednost, "
    "COALESCE((SELECT SUM(COALESCE(s.So_Kolicina, 0) * COALESCE(s.So_Pros_Cena, 0)) FROM Si_Otp "
    "s WHERE s.Zo_Id = z.Zo_Id), 0) AS Nabavna_Vrednost";

const char* const kSpojeviNote =
    " FROM Zi_Otp z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Zag_Lag k ON k.Zlg_Id = "
    "z.Zlg_Id_Komision LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Mesta m ON "
    "m.Mes_Id = pl.Mes_Id LEFT JOIN Pravna_Lica pr ON pr.Pl_Id = z.Pl_Id_Primalac LEFT JOIN "
    "Zi_Rac r ON r.Zir_Id = z.Zir_Id";

}  // namespace

void registrujZaglavlje() {
    regZ("s_Zi_Otp_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednostiZaglavlja(p);
        v.push_back(ceo(p, "KomId"));
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zi_Otp (Zlg_Id, Mag_Id, Zlg_Id_Komision, Pl_Id, Pj_Id_Kupca, Fl_Id, "
              "Pl_Id_Primalac, Zipor_Id, Tot_Id, Zo_Red_Br, Zo_Br_Dok, Zo_Datum, Zo_Napomena, "
              "Zo_Robu_Primio, Zo_Broj_LK, Zo_Broj_Vozila, Zo_Ime_Vozaca, Zo_Mesto_Isporuke, "
              "Tr_Id, Zo_Valuta, Zo_Vreme, Kom_Id) VALUES (:ZlgId, :MagId, :ZlgIdKomision, :PlId, "
              ":PjIdKupca, :FlId, :PlIdPrimalac, :ZiporId, :TotId, :RedBr, :BrDok, :Datum, "
              ":Napomena, :RobuPrimio, :BrojLK, :BrojVozila, :ImeVozaca, :MestoIsporuke, :TrId, "
              ":Valuta, :Vreme, :KomId) RETURNING Zo_Id"),
            v));
    });
    regZ("s_Zi_Otp_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednostiZaglavlja(p);
        v.push_back(ceo(p, "ZoId"));
        const int n = p.izvrsi(
            s("UPDATE Zi_Otp SET Zlg_Id = :ZlgId, Mag_Id = :MagId, Zlg_Id_Komision = "
              ":ZlgIdKomision, Pl_Id = :PlId, Pj_Id_Kupca = :PjIdKupca, Fl_Id = :FlId, "
              "Pl_Id_Primalac = :PlIdPrimalac, Zipor_Id = :ZiporId, Tot_Id = :TotId, "
              "Zo_Red_Br = :RedBr, Zo_Br_Dok = :BrDok, Zo_Datum = :Datum, Zo_Napomena = "
              ":Napomena, Zo_Robu_Primio = :RobuPrimio, Zo_Broj_LK = :BrojLK, "
              "Zo_Broj_Vozila = :BrojVozila, Zo_Ime_Vozaca = :ImeVozaca, Zo_Mesto_Isporuke "
              "= :MestoIsporuke, Tr_Id = :TrId, Zo_Valuta = :Valuta, Zo_Vreme = :Vreme "
              "WHERE Zo_Id = :ZoId"),
            v);
        if (n != 1) throw Greska(s("s_Zi_Otp_Izmeni"), s("Otpremnica ne postoji."));
    });
    regZ("s_Zi_Otp_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Si_Otp WHERE Zo_Id = :ZoId"), {ceo(p, "ZoId")});
        p.izvrsi(s("DELETE FROM Zi_Otp WHERE Zo_Id = :ZoId"), {ceo(p, "ZoId")});
    });
    regZ("s_Zi_Otp_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT z.*, l.Zlg_Naziv, l.Zlg_Prod_Cen, k.Zlg_Naziv AS Komision, pl.Pl_Naziv, "
              "pl.Pl_PIB, pl.Pl_Adresa, m.MES_NAZIV, pr.Pl_Naziv AS Primalac, ") +
                QLatin1String(kVrednostiNote) + QLatin1String(kSpojeviNote) +
                s(" WHERE z.Zo_Id = :ZoId"),
            {ceo(p, "ZoId")}));
    });
    // The firm's notes, without those of the firm's own stock location ("@ZlgId" above 0).
    regZ("s_Zi_Otp_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT z.Zo_Id, z.Zo_Red_Br, z.Zo_Br_Dok, z.Zo_Datum, z.Zlg_Id, l.Zlg_Naziv, "
                     "l.Zlg_Prod_Cen, k.Zlg_Naziv AS Komision, z.Mag_Id, z.Pl_Id, pl.Pl_Naziv, "
                     "pl.Pl_Adresa, z.Fl_Id, pr.Pl_Naziv AS Primalac, z.Zipor_Id, r.Zir_Red_Br, ") +
                       QLatin1String(kVrednostiNote) +
                       s(", z.Zo_Proknjizeno_Rob, z.Zo_Proknjizeno_Fin, z.Zo_Storno") +
                       QLatin1String(kSpojeviNote) +
                       s(" WHERE z.Kom_Id = :KomId AND (:ZlgId1 <= 0 OR COALESCE(z.Zlg_Id, 0) <> "
                         ":ZlgId2) ORDER BY z.Zo_Datum, z.Zo_Red_Br, z.Zo_Id"),
                   {ceo(p, "KomId"),
                    {s("ZlgId1"), p.pInt(s("ZlgId"))},
                    {s("ZlgId2"), p.pInt(s("ZlgId"))}}));
    });
}

}  // namespace zorel::sales::otpremnice
