/*
 * Reads the database catalogue through stored-procedure calls and builds two row lookups on top of
 * them: which rows elsewhere refer to a given row, and the single row an identifier points to.
 * Both lookups first turn the table name into its catalogue id, then list references or columns by
 * that id, and only then compose SQL from names checked against the database. The list methods
 * share rsLista, so each successful list call replaces the one before it, including the calls the
 * lookups make internally.
 */
#include "ui/admin/katalog/clsSys.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Sql.h"
#include "ui/forma/modRs.h"

namespace zorel {
namespace {

const QString kIzvor = QStringLiteral("BUS.Sys");

using parametri::ceo;
using parametri::tekstBezSecenja;

}  // namespace

// The record sets are closed before the DBAccess object they were read through is released.
clsSys::~clsSys() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
    dba_.reset();
}

// Created on first use, so an instance that is never asked anything makes no DBAccess.
DBAccess& clsSys::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

RecordSet clsSys::IzlistajNadredjeneKolone(int fkeyid, int rkeyid) {
    return modOpsti::Tiho(kIzvor, "IzlistajNadredjeneKolone", RecordSet(), [&] {
        // When the call throws, the assignment does not happen: the method returns an empty
        // RecordSet while rsLista still holds the earlier list.
        rsLista = dba().RunSPReturnRS(QStringLiteral("s_sysforeignkeys_Lista"),
                                      {ceo("@fkeyid", fkeyid), ceo("@rkeyid", rkeyid)});
        return rsLista;
    });
}

RecordSet clsSys::IzlistajKolone(int tabelaId, int status) {
    return modOpsti::Tiho(kIzvor, "IzlistajKolone", RecordSet(), [&] {
        rsLista = dba().RunSPReturnRS(QStringLiteral("s_sysColumns_Lista"),
                                      {ceo("@Id", tabelaId), ceo("@status", status)});
        return rsLista;
    });
}

RecordSet clsSys::IzlistajObjekte(int id, const QString& tipObjekta) {
    return modOpsti::Tiho(kIzvor, "IzlistajObjekte", RecordSet(), [&] {
        rsLista = dba().RunSPReturnRS(
            QStringLiteral("s_sysObjects_Lista"),
            {ceo("@Id", id), tekstBezSecenja("@xType", 2, tipObjekta, AdoTip::adChar)});
        return rsLista;
    });
}

int clsSys::Vidi(int id) {
    // The result is 0 on success and on error alike, so it says nothing about the outcome; the
    // data is in rsJedno, which a failed call leaves as it was.
    return modOpsti::Tiho(kIzvor, "Vidi", 0, [&] {
        rsJedno = dba().RunSPReturnRS(QStringLiteral("s_sysObjects_Vidi"), {ceo("@Id", id)});
        return 0;
    });
}

int clsSys::DajIdObjekta(const QString& tabela) {
    return modOpsti::Prijavljeno(kIzvor, "DajIdObjekta", 0, [&] {
        const int id = dba().RunSPReturnInteger(QStringLiteral("s_sysObjects_Daj_Id"),
                                                {tekstBezSecenja("@Name", 50, tabela)});
        // Anything not positive becomes 0, the one value that means "no such table" to the
        // callers.
        return id > 0 ? id : 0;
    });
}

QString clsSys::DajPK(const QString& tabela) {
    return modOpsti::Prijavljeno(kIzvor, "DajPK", QString(), [&] {
        return dba().RunSPReturnString(QStringLiteral("s_sysObjects_Daj_PK"),
                                       {tekstBezSecenja("@Name", 100, tabela)});
    });
}

RecordSet clsSys::DajDecu(const QString& tabela, int id) {
    RecordSet zbir = RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarChar, 100},
                                         {QStringLiteral("Vrednost"), AdoTip::adDouble, 8}});
    const int tabelaId = DajIdObjekta(tabela);
    // Without the table's id the procedure would list the keys of every table.
    RecordSet kljucevi = tabelaId > 0 ? IzlistajNadredjeneKolone(0, tabelaId) : RecordSet();
    const QSqlDatabase db = modBaza::cnBaza();
    if (kljucevi.IsOpen())
        for (kljucevi.MoveFirst(); !kljucevi.Eof(); kljucevi.MoveNext()) {
            // Table and column names cannot be bound as SQL parameters, so they are checked
            // against the database and quoted before they enter the text. The id is bound as :Id.
            const QString deca = Sql::proveriTabelu(
                db, kljucevi.value(QStringLiteral("Podredjena_Tabela")).toString());
            const QString kolona = Sql::proveriKolonu(
                db, deca, kljucevi.value(QStringLiteral("Kolona_Domaca")).toString());
            const qint64 broj = Sql::skalar(db,
                                            QStringLiteral("SELECT Count(*) As Broj_Dece FROM ") +
                                                Dijalekt::navedi(deca) + QStringLiteral(" WHERE ") +
                                                Dijalekt::navedi(kolona) + QStringLiteral(" = :Id"),
                                            {{QStringLiteral("Id"), id}})
                                    .toLongLong();
            // There is one count per reference, not per table. If a table has two columns pointing
            // here, with 3 and 0 matching rows, it gets one line with 3; with 3 and 2 it gets two
            // lines under the same name.
            if (broj > 0) zbir.dodajRed({deca, double(broj)});
        }
    zbir.zavrsiUcitavanje();
    return zbir;
}

int clsSys::IzlistajDecu(const QString& tabela, int id) {
    // The set is built only for this window, so it is closed right after being shown.
    RecordSet zbir = DajDecu(tabela, id);
    modRs::PrikaziZbir(zbir);
    zbir.Close();
    return 0;
}

RecordSet clsSys::DajRed(const QString& tabela, const QVariant& ident) {
    // Leaves before any database call when there is no table name or no value to look for.
    if (tabela.trimmed().isEmpty() || !ident.isValid() || ident.isNull()) return RecordSet();
    const int tabelaId = DajIdObjekta(tabela.trimmed());
    if (tabelaId <= 0) return RecordSet();
    // Status 0 asks for all columns; only 56 narrows the list.
    RecordSet kolone = IzlistajKolone(tabelaId, 0);
    QString kljuc;
    if (kolone.IsOpen())
        for (kolone.MoveFirst(); !kolone.Eof() && kljuc.isEmpty(); kolone.MoveNext()) {
            const QString ime = kolone.value(QStringLiteral("name")).toString();
            if (ime.toUpper().endsWith(QLatin1String("_ID"))) kljuc = ime;
        }
    if (kljuc.isEmpty()) return RecordSet();

    const QSqlDatabase db = modBaza::cnBaza();
    const QString t = Sql::proveriTabelu(db, tabela.trimmed());
    const QString k = Sql::proveriKolonu(db, t, kljuc);
    RecordSet red =
        Sql::upit(db,
                  QStringLiteral("SELECT * FROM ") + Dijalekt::navedi(t) +
                      QStringLiteral(" WHERE ") + Dijalekt::navedi(k) + QStringLiteral(" = :Ident"),
                  {{QStringLiteral("Ident"), ident}});
    // Hashes and keys never reach a grid, a print or an export.
    RecordSet r = RecordSet::napravi(red.definicije());
    // The rows are copied into a new set with the same fields, each value passing through
    // Tajne::Prikaz with its table and column name. The chosen column need not be unique, so
    // several rows can come out.
    for (red.MoveFirst(); !red.Eof(); red.MoveNext()) {
        QVector<QVariant> vrednosti(red.FieldCount());
        for (int i = 0; i < red.FieldCount(); ++i)
            vrednosti[i] = Tajne::Prikaz(t, red.definicija(i).ime, red.value(i));
        r.dodajRed(vrednosti);
    }
    r.zavrsiUcitavanje();
    return r;
}

}  // namespace zorel
