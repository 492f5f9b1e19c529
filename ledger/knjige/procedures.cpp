// The procedures of the trade book (the manual rows of TK and the book's one query over the
// registered sources), of the PK book and of the flat-rate turnover book.
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/knjige/KolonePK.h"
#include "ledger/knjige/RucniRedovi.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include "data/Tekst.h"

namespace zorel::ledger::knjige {
namespace {
using namespace ParametriProcedure;

void regKnjigeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// A day at midnight from a date parameter; the day after it for an end bound.
QDateTime dan(const PozivProcedure& p, const char* ime, int pomak = 0) {
    return QDateTime(p.pDatum(QLatin1String(ime)).date().addDays(pomak), QTime(0, 0));
}

// The union's parameters from `vrednosti`; a source that names another one is refused.
Sql::Vezivanja vezi(const QString& sql, const QHash<QString, QVariant>& vrednosti) {
    Sql::Vezivanja v;
    for (const QString& ime : IzvoriTK::imenaParametara(sql)) {
        const auto it = vrednosti.constFind(ime);
        if (it == vrednosti.constEnd())
            throw Greska(QStringLiteral("s_TK_Knjiga"),
                         QStringLiteral("Nepoznat parametar izvora knjige: ") + ime);
        v.push_back({ime, *it});
    }
    return v;
}

// The PK row's columns and parameters in the form's order: Pk_1, Pk_2, Pk_3, the amounts.
QStringList kolonePK() {
    QStringList k{s("Pk_1"), s("Pk_2"), s("Pk_3")};
    for (const char* i : knjigaPK::kIznosi) k << s("Pk_") + QLatin1String(i);
    return k;
}
Sql::Vezivanja redPK(const PozivProcedure& p) {
    Sql::Vezivanja v{ceo(p, "Pk1"), datum(p, "Pk2"), tekst(p, "Pk3", 300)};
    for (const char* i : knjigaPK::kIznosi) {
        const QString ime = s("Pk") + QLatin1String(i);
        v.push_back({ime, p.pDouble(ime)});
    }
    return v;
}
QString parametriPK() {
    QStringList k;
    for (const QString& c : kolonePK()) k << QLatin1Char(':') + QString(c).remove(u'_');
    return k.join(s(", "));
}

void registrujTK() {
    rucniRedovi::registrujProcedure(
        {"TK", "Tk", "s_TK_Dodaj", "s_TK_Izmeni", "s_Tk_Brisi", "s_TK_Vidi"});
    // The place in its year's book of the first row of one day whose description begins with
    // the prefix: that day's rows numbered and the rows before that day counted, in one
    // statement; 0 when none.
    regKnjigeProcedures("s_TK_Polozaj", [](PozivProcedure& p) {
        const QDate d = p.pDatum(s("Dan")).date();
        IzvoriTK::Opcije o;
        o.motor = Dijalekt::motor(p.db());
        o.pazari = IzvoriTK::Pazari(std::clamp(p.pInt(s("Pazari")), 0, 3));
        const QString prefiks = p.p(s("Prefiks")).toString();
        const QString sql = IzvoriTK::polozaj(o);
        p.postaviIzlaz(
            p.skalar(sql, vezi(sql, {{s("ZlgId"), p.pInt(s("ZlgId"))},
                                     {s("KomId"), p.pInt(s("KomId"))},
                                     {s("TipUsluga"), p.pInt(s("TipUsluga"))},
                                     {s("SveNivelacije"), p.p(s("SveNivelacije")).toBool() ? 1 : 0},
                                     {s("Prefiks"), prefiks},
                                     {s("Duzina"), int(prefiks.size())},
                                     {s("GodOd"), QDate(d.year(), 1, 1).startOfDay()},
                                     {s("GodDo"), d.startOfDay()},
                                     {s("DanOd"), d.startOfDay()},
                                     {s("DanDo"), d.addDays(1).startOfDay()}}))
                .toInt());
    });
    // The book's rows of one store and year, from every registered source, in the book's order.
    regKnjigeProcedures("s_TK_Knjiga", [](PozivProcedure& p) {
        const int godina = p.pInt(s("Godina"));
        IzvoriTK::Opcije o;
        o.motor = Dijalekt::motor(p.db());
        o.pazari = IzvoriTK::Pazari(std::clamp(p.pInt(s("Pazari")), 0, 3));
        const QString sql = IzvoriTK::unija(o);
        p.vratiSkup(p.upit(
            sql, vezi(sql, {{s("ZlgId"), p.pInt(s("ZlgId"))},
                            {s("GodOd"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                            {s("GodDo"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))},
                            {s("KomId"), p.pInt(s("KomId"))},
                            {s("TipUsluga"), p.pInt(s("TipUsluga"))},
                            {s("SveNivelacije"), p.p(s("SveNivelacije")).toBool() ? 1 : 0}})));
    });
}

void registrujPK() {
    regKnjigeProcedures("s_PK_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("INSERT INTO PK (Kom_Id, ") + kolonePK().join(s(", ")) +
                                    s(") VALUES (:KomId, ") + parametriPK() +
                                    s(") RETURNING PK_Id"),
                                Sql::Vezivanja{ceo(p, "KomId")} + redPK(p)));
    });
    regKnjigeProcedures("s_PK_Izmeni", [](PozivProcedure& p) {
        QStringList set;
        for (const QString& c : kolonePK()) set << c + s(" = :") + QString(c).remove(u'_');
        p.postaviIzlaz(p.izvrsi(s("UPDATE PK SET ") + set.join(s(", ")) + s(" WHERE PK_Id = :PkId"),
                                redPK(p) + Sql::Vezivanja{ceo(p, "PkId")}));
    });
    regKnjigeProcedures("s_Pk_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM PK WHERE PK_Id = :PkId"), {ceo(p, "PkId")}));
    });
    regKnjigeProcedures("s_PK_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT PK_Id, ") + kolonePK().join(s(", ")) + s(" FROM PK WHERE PK_Id = :PkId"),
            {ceo(p, "PkId")}));
    });
    // The firm's rows of the whole days Od..Do by date, then in the order they were added.
    regKnjigeProcedures("s_PK_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT PK_Id, ") + kolonePK().join(s(", ")) +
                               s(" FROM PK WHERE Kom_Id = :KomId AND Pk_2 >= :Od AND Pk_2 < :Do "
                                 "ORDER BY Pk_2, PK_Id"),
                           {ceo(p, "KomId"), {s("Od"), dan(p, "Od")}, {s("Do"), dan(p, "Do", 1)}}));
    });
    // The flat-rate turnover book: the union of its registered sources for the firm and the
    // whole days Od..Do, by date.
    regKnjigeProcedures("s_KPO_Lista", [](PozivProcedure& p) {
        IzvoriTK::Opcije o;
        o.motor = Dijalekt::motor(p.db());
        const QString sql = IzvoriTK::unijaKPO(o);
        p.vratiSkup(p.upit(sql, vezi(sql, {{s("KomId"), p.pInt(s("KomId"))},
                                           {s("Od"), dan(p, "Od")},
                                           {s("Do"), dan(p, "Do", 1)}})));
    });
}

}  // namespace

void registrujProcedure() {
    registrujTK();
    registrujPK();
}

}  // namespace zorel::ledger::knjige
