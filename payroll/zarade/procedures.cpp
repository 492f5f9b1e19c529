// The procedures of the monthly payroll parameters (s_Mesecni_Parametri_Obracuna_Zarada_*): the
// month stored as its first day, found by the range of its days; the list by month.
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"

#include <QDate>

namespace zorel::payroll {
namespace {

const char* const kKoloneMeseca =
    "SELECT Mpoz_Id, Mpoz_Mesec, Mpoz_Red_Br, Mpoz_Prosecna_Zarada_U_Republici, "
    "Mpoz_Prosecna_Zarada_U_Privredi, Mpoz_Broj_Radnih_Dana, Mpoz_Broj_Radnih_Sati, "
    "Mpoz_Minimalna_Vrednost_Casa, Mpoz_Minimalna_Osnovica, Mpoz_Neoporezivi_Iznos, "
    "Mpoz_Broj_Sati_Praznika, Mpoz_Neoporezivi_PIO FROM Mesecni_Parametri_Obracuna_Zarada ";

// The nine figures, in the order of the add and the change.
Sql::Vezivanja vezivanjaMeseca(const PozivProcedure& p) {
    Sql::Vezivanja v;
    for (const char* d :
         {"ProsecnaZaradaUPrivredi", "ProsecnaZaradaURepublici", "MinimalnaVrednostCasa",
          "MinimalnaOsnovica", "NeoporeziviIznos", "NeoporeziviPIO"})
        v.push_back({s(d), p.pDouble(QLatin1String(d))});
    for (const char* c : {"BrojRadnihDana", "BrojRadnihSati", "BrojSatiPraznika"})
        v.push_back({s(c), p.pInt(QLatin1String(c))});
    return v;
}

// The days of the asked month: from its first day to the first of the next.
Sql::Vezivanja daniMeseca(const PozivProcedure& p) {
    const QDate od(p.pInt(QLatin1String("Godina")), p.pInt(QLatin1String("Mesec")), 1);
    if (!od.isValid()) return {{s("Od"), QVariant()}, {s("Do"), QVariant()}};
    return {{s("Od"), od.startOfDay()}, {s("Do"), od.addMonths(1).startOfDay()}};
}

}  // namespace

void registrujProcedureMesecnihParametara() {
    KatalogProcedura::registruj(
        s("s_Mesecni_Parametri_Obracuna_Zarada_Lista"), [](PozivProcedure& p) {
            p.vratiSkup(
                p.upit(QLatin1String(kKoloneMeseca) + s("ORDER BY Mpoz_Mesec, Mpoz_Red_Br")));
        });
    KatalogProcedura::registruj(
        s("s_Mesecni_Parametri_Obracuna_Zarada_Vidi_Po_Datumu"), [](PozivProcedure& p) {
            p.vratiSkup(p.upit(
                QLatin1String(kKoloneMeseca) + s("WHERE Mpoz_Mesec >= :Od AND Mpoz_Mesec < :Do"),
                daniMeseca(p)));
        });
    KatalogProcedura::registruj(
        s("s_Mesecni_Parametri_Obracuna_Zarada_Postoji_Procenat"), [](PozivProcedure& p) {
            p.postaviIzlaz(p.skalar(s("SELECT COUNT(*) FROM Mesecni_Parametri_Obracuna_Zarada "
                                      "WHERE Mpoz_Mesec >= :Od AND Mpoz_Mesec < :Do"),
                                    daniMeseca(p))
                               .toInt());
        });
    KatalogProcedura::registruj(
        s("s_Mesecni_Parametri_Obracuna_Zarada_Dodaj"), [](PozivProcedure& p) {
            const QDate d = p.pDatum(QLatin1String("Mesec")).date();
            Sql::Vezivanja v = vezivanjaMeseca(p);
            v.push_back({s("Mesec"), QDate(d.year(), d.month(), 1).startOfDay()});
            v.push_back({s("RedBr"), p.pInt(QLatin1String("RedBr"))});
            p.postaviIzlaz(p.skalar(
                s("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, Mpoz_Red_Br, "
                  "Mpoz_Prosecna_Zarada_U_Privredi, Mpoz_Prosecna_Zarada_U_Republici, "
                  "Mpoz_Broj_Radnih_Dana, Mpoz_Broj_Radnih_Sati, Mpoz_Minimalna_Vrednost_Casa, "
                  "Mpoz_Minimalna_Osnovica, Mpoz_Neoporezivi_Iznos, Mpoz_Broj_Sati_Praznika, "
                  "Mpoz_Neoporezivi_PIO) VALUES (:Mesec, :RedBr, :ProsecnaZaradaUPrivredi, "
                  ":ProsecnaZaradaURepublici, :BrojRadnihDana, :BrojRadnihSati, "
                  ":MinimalnaVrednostCasa, :MinimalnaOsnovica, :NeoporeziviIznos, "
                  ":BrojSatiPraznika, :NeoporeziviPIO) RETURNING Mpoz_Id"),
                v));
        });
    KatalogProcedura::registruj(
        s("s_Mesecni_Parametri_Obracuna_Zarada_Izmeni"), [](PozivProcedure& p) {
            Sql::Vezivanja v = vezivanjaMeseca(p);
            v.push_back({s("MpozId"), p.pInt(QLatin1String("MpozId"))});
            p.izvrsi(s("UPDATE Mesecni_Parametri_Obracuna_Zarada SET "
                       "Mpoz_Prosecna_Zarada_U_Privredi = :ProsecnaZaradaUPrivredi, "
                       "Mpoz_Prosecna_Zarada_U_Republici = :ProsecnaZaradaURepublici, "
                       "Mpoz_Broj_Radnih_Dana = :BrojRadnihDana, "
                       "Mpoz_Broj_Radnih_Sati = :BrojRadnihSati, "
                       "Mpoz_Minimalna_Vrednost_Casa = :MinimalnaVrednostCasa, "
                       "Mpoz_Minimalna_Osnovica = :MinimalnaOsnovica, "
                       "Mpoz_Neoporezivi_Iznos = :NeoporeziviIznos, "
                       "Mpoz_Broj_Sati_Praznika = :BrojSatiPraznika, "
                       "Mpoz_Neoporezivi_PIO = :NeoporeziviPIO WHERE Mpoz_Id = :MpozId"),
                     v);
        });
}

}  // namespace zorel::payroll
