// The pick lists of the legal persons (clsPravnaLica_BUS and clsPravnaLica_DAL members).
//
// A list is kept in its property and read again only when forced, never read, or stale (the
// newest Pl_Id of the database is not the newest of the list). A VPN client reads its lists
// from the selection database through a connection of its own, so the main connection and the
// connection string in use never change; the legal persons that database lacks are copied into
// it first, in one transaction.
#include "core/Parametri.h"
#include "core/ZasebnaVeza.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_DAL.h"

#include <QSqlDatabase>

namespace zorel {
namespace {

const QString kIzvorBus = QStringLiteral("BUS.PravnaLica");
const QString kIzvorDal = QStringLiteral("DAL.PravnaLica");
// The named connection to the selection database.
const QString kVezaZaIzbor = QStringLiteral("cnIzbor");

// The connection the data layer's pick-list members run on while a list comes from the
// selection database; empty: the main database through DBAccess.
QString gVezaIzbora;

QSqlDatabase vezaPravnaLicaIzbor(const QString& ime) {
    QSqlDatabase db = QSqlDatabase::database(ime, false);
    if (!db.isOpen())
        throw Greska(QStringLiteral("Baza"),
                     QStringLiteral("Veza sa bazom za izbor nije otvorena."));
    return db;
}

PozivProcedure pozovi(const QSqlDatabase& db, const QString& ime,
                      const modOpsti::ListaParametara& l) {
    PozivProcedure p(db, l);
    KatalogProcedura::pozovi(ime, p);
    return p;
}

// A list of the data layer: on the main database a failure is reported by DBAccess and leaves
// no rows; on the selection database it goes to the caller, which keeps the list it had.
RecordSet listaPravnaLicaIzbor(DBAccess& dba, const char* procedura) {
    if (gVezaIzbora.isEmpty()) {
        try {
            return dba.RunSPReturnRS(QLatin1String(procedura));
        } catch (const std::exception&) {
            modOpsti::ZanemariGresku(kIzvorDal, QLatin1String(procedura));
            return RecordSet();
        }
    }
    PozivProcedure p = pozovi(vezaPravnaLicaIzbor(gVezaIzbora), QLatin1String(procedura), {});
    RecordSet rs = std::move(p.skup());
    if (!rs.IsOpen()) rs = RecordSet::napravi({});
    rs.MoveFirst();
    return rs;
}

using ClanListe = RecordSet (clsPravnaLica_DAL::*)();

ClanListe clanListe(const QString& ime) {
    static const std::pair<const char*, ClanListe> clanovi[] = {
        {"IzborBanaka", &clsPravnaLica_DAL::IzborBanaka},
        {"Izbor", &clsPravnaLica_DAL::Izbor},
        {"IzborDomacih", &clsPravnaLica_DAL::IzborDomacih},
        {"IzborInostranih", &clsPravnaLica_DAL::IzborInostranih},
        {"IzborInostranihBanaka", &clsPravnaLica_DAL::IzborInostranihBanaka},
        {"IzborBanakaSaTR", &clsPravnaLica_DAL::IzborBanakaSaTR},
        {"IzborSaTR", &clsPravnaLica_DAL::IzborSaTR},
        {"IzborDomacihPLFL", &clsPravnaLica_DAL::IzborDomacihPLFL},
        {"IzborInostranihPLFL", &clsPravnaLica_DAL::IzborInostranihPLFL},
        {"IzborPLFL", &clsPravnaLica_DAL::IzborPLFL},
        {"IzborPLFLSaTR", &clsPravnaLica_DAL::IzborPLFLSaTR},
    };
    for (const auto& [naziv, clan] : clanovi)
        if (ime == QLatin1String(naziv)) return clan;
    throw Greska(kIzvorBus, QStringLiteral("Nepoznata lista za izbor: ") + ime);
}

// The selection database's connection, opened on strKonStringZaIzbor (kept while the string
// stays the same). Its schema belongs to that database and is not applied here. A refusal
// never carries the password into the message.
QSqlDatabase vezaZaIzbor() {
    const QString kon = sesija().strKonStringZaIzbor;
    if (kon.trimmed().isEmpty() || kon == QLatin1String("?"))
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Veza sa bazom za izbor nije zadata."));
    if (modBaza::izvorVeze(kVezaZaIzbor) == kon) return vezaPravnaLicaIzbor(kVezaZaIzbor);
    return ZasebnaVeza::otvori(kVezaZaIzbor, kon);
}

// The largest Pl_Id of the list, whatever its filter and sort.
int najveciUListi(const RecordSet& rs) {
    RecordSet c = rs.Clone();
    const int i = c.indeksPolja(QStringLiteral("Pl_Id"));
    if (i < 0 || c.RecordCount() == 0) return -1;
    int najveci = 0;
    bool prvi = true;
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        const int v = c.value(i).toInt();
        if (prvi || v > najveci) najveci = v;
        prvi = false;
    }
    return najveci;
}

}  // namespace

clsPravnaLica_BUS& clsPravnaLica_BUS::deljeni() {
    static clsPravnaLica_BUS b;
    return b;
}

// ---- The data layer

RecordSet clsPravnaLica_DAL::IzborBanaka() {
    return listaPravnaLicaIzbor(dba_, "s_PL_Izbor_Banaka");
}
RecordSet clsPravnaLica_DAL::Izbor() { return listaPravnaLicaIzbor(dba_, "s_PL_Izbor"); }
RecordSet clsPravnaLica_DAL::IzborDomacih() {
    return listaPravnaLicaIzbor(dba_, "s_PL_Izbor_Domacih");
}
RecordSet clsPravnaLica_DAL::IzborInostranih() {
    return listaPravnaLicaIzbor(dba_, "s_PL_Izbor_Inostranih");
}
RecordSet clsPravnaLica_DAL::IzborInostranihBanaka() {
    return listaPravnaLicaIzbor(dba_, "s_PL_Izbor_Inostranih_Banaka");
}
RecordSet clsPravnaLica_DAL::IzborBanakaSaTR() {
    return listaPravnaLicaIzbor(dba_, "s_PL_Izbor_Banaka_Sa_TR");
}
RecordSet clsPravnaLica_DAL::IzborSaTR() { return listaPravnaLicaIzbor(dba_, "s_PL_Izbor_Sa_TR"); }
RecordSet clsPravnaLica_DAL::IzborDomacihPLFL() {
    return listaPravnaLicaIzbor(dba_, "s_PLFL_Izbor_Domaci");
}
RecordSet clsPravnaLica_DAL::IzborInostranihPLFL() {
    return listaPravnaLicaIzbor(dba_, "s_PLFL_Izbor_Inostrani");
}
RecordSet clsPravnaLica_DAL::IzborPLFL() { return listaPravnaLicaIzbor(dba_, "s_PLFL_Izbor"); }
RecordSet clsPravnaLica_DAL::IzborPLFLSaTR() {
    return listaPravnaLicaIzbor(dba_, "s_PLFL_Izbor_Sa_TR");
}

int clsPravnaLica_DAL::DajNajveciID() {
    const QString ime = QStringLiteral("s_PL_Najveci_ID");
    try {
        if (gVezaIzbora.isEmpty()) return dba_.RunSPReturnInteger(ime);
        const QVariant v = pozovi(vezaPravnaLicaIzbor(gVezaIzbora), ime, {}).izlaz();
        return v.isValid() ? v.toInt() : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorDal, QStringLiteral("DajNajveciID"));
        return 0;
    }
}

// ---- The business layer

void clsPravnaLica_BUS::IzborBanaka(bool& b) {
    OsveziListuZaIzbor(rsIzborBanaka, "IzborBanaka", b);
}
void clsPravnaLica_BUS::Izbor(bool& b) { OsveziListuZaIzbor(rsIzbor, "Izbor", b); }
void clsPravnaLica_BUS::IzborDomacih(bool& b) {
    OsveziListuZaIzbor(rsIzborDomaci, "IzborDomacih", b);
}
void clsPravnaLica_BUS::IzborInostranih(bool& b) {
    OsveziListuZaIzbor(rsIzborInostrani, "IzborInostranih", b);
}
void clsPravnaLica_BUS::IzborInostranihBanaka(bool& b) {
    OsveziListuZaIzbor(rsIzborInoBanke, "IzborInostranihBanaka", b);
}
void clsPravnaLica_BUS::IzborBanakaSaTR(bool& b) {
    OsveziListuZaIzbor(rsIzborBanakaSaTR, "IzborBanakaSaTR", b);
}
void clsPravnaLica_BUS::IzborSaTR(bool& b) { OsveziListuZaIzbor(rsIzborSaTR, "IzborSaTR", b); }
void clsPravnaLica_BUS::IzborDomacihPLFL(bool& b) {
    OsveziListuZaIzbor(rsIzborDomacihPLFL, "IzborDomacihPLFL", b);
}
void clsPravnaLica_BUS::IzborInostranihPLFL(bool& b) {
    OsveziListuZaIzbor(rsIzborInostranihPLFL, "IzborInostranihPLFL", b);
}
void clsPravnaLica_BUS::IzborPLFL(bool& b) { OsveziListuZaIzbor(rsIzborPLFL, "IzborPLFL", b); }
void clsPravnaLica_BUS::IzborPLFLSaTR(bool& b) {
    OsveziListuZaIzbor(rsIzborPLFLSaTR, "IzborPLFLSaTR", b);
}

bool clsPravnaLica_BUS::OsveziListuZaIzbor(RecordSet& listaPravnaLicaIzbor, const char* clan,
                                           bool blnIzvuciIzBaze) {
    try {
        const ClanListe citaj = clanListe(QLatin1String(clan));
        clsPravnaLica_DAL dal;
        const int najveci = dal.DajNajveciID();

        if (sesija().blnVPNKlijent) {
            vezaZaIzbor();
            RecordSet procitano;
            {
                ZadrziVrednost<QString> naIzboru(gVezaIzbora, kVezaZaIzbor);
                clsPravnaLica_DAL izbor;
                const int najveciZaIzbor = izbor.DajNajveciID();
                if (najveci != najveciZaIzbor)
                    PrenesiNovaPravnaLicaZaIzbor(QLatin1String(modBaza::kCnBaza), kVezaZaIzbor,
                                                 najveci, najveciZaIzbor);
                procitano = (izbor.*citaj)();
            }
            listaPravnaLicaIzbor = procitano;
            return true;
        }

        if (!blnIzvuciIzBaze && listaPravnaLicaIzbor.IsOpen()) {
            // Stale: no rows, or the list's newest partner is not the database's.
            const QString sort = listaPravnaLicaIzbor.Sort();
            if (listaPravnaLicaIzbor.Clone().RecordCount() == 0 ||
                najveciUListi(listaPravnaLicaIzbor) != najveci) {
                RecordSet procitano = (dal.*citaj)();
                listaPravnaLicaIzbor = procitano;
            }
            if (listaPravnaLicaIzbor.IsOpen() && listaPravnaLicaIzbor.Sort() != sort)
                listaPravnaLicaIzbor.setSort(sort);
            return true;
        }

        RecordSet procitano = (dal.*citaj)();
        listaPravnaLicaIzbor = procitano;
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorBus, QLatin1String(clan));
        return false;
    }
}

// `glavni` and `zaIzbor` name the open connections to the main and the selection database.
void clsPravnaLica_BUS::PrenesiNovaPravnaLicaZaIzbor(const QString& glavni, const QString& zaIzbor,
                                                     int najveciGlavni, int najveciZaIzbor) {
    if (najveciGlavni <= najveciZaIzbor) return;
    using parametri::ceo;
    using parametri::tekstBezSecenja;
    PozivProcedure novi = pozovi(vezaPravnaLicaIzbor(glavni), QStringLiteral("s_PL_Izbor_Novi"),
                                 {ceo("@PlId", najveciZaIzbor)});
    RecordSet rs = std::move(novi.skup());
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;

    const QSqlDatabase cilj = vezaPravnaLicaIzbor(zaIzbor);
    Transakcija t(cilj);
    // The row goes as read: a Null stays Null.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const auto v = [&](const char* polje) { return rs.value(QLatin1String(polje)); };
        pozovi(cilj, QStringLiteral("s_PL_Izbor_Prenesi"),
               {ceo("@PlId", v("Pl_Id")), ceo("@MesId", v("Mes_Id")), ceo("@VplId", v("Vpl_Id")),
                tekstBezSecenja("@VplNaziv", 100, v("Vpl_Naziv")), ceo("@VplBanka", v("Vpl_Banka")),
                tekstBezSecenja("@Sifra", 5, v("Pl_Sifra")),
                tekstBezSecenja("@StaraSifra", 100, v("Pl_Stara_Sifra")),
                tekstBezSecenja("@Naziv", 150, v("Pl_Naziv")),
                tekstBezSecenja("@Adresa", 150, v("Pl_Adresa")),
                tekstBezSecenja("@PIB", 50, v("Pl_PIB")),
                tekstBezSecenja("@MesSifra", 10, v("Mes_Sifra")),
                tekstBezSecenja("@MesNaziv", 70, v("Mes_Naziv")),
                tekstBezSecenja("@PostanskiBroj", 15, v("Mes_Postanski_Broj")),
                ceo("@DrzId", v("Drz_Id")), tekstBezSecenja("@DrzNaziv", 70, v("Drz_Naziv")),
                tekstBezSecenja("@DrzOznaka", 10, v("Drz_Oznaka")),
                ceo("@DrzMaticna", v("Drz_Maticna"))});
    }
    t.Potvrdi();
}

}  // namespace zorel
