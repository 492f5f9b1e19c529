// The document descriptors as the program registers them at start-up: every document code that
// any registry of documents knows has exactly one descriptor, each registry's entries are the
// descriptors' slots and nothing beside them, and every slot names what exists: tables and
// columns of the schema, forms of the dispatcher with the property they are preset through,
// SQL that runs on a fresh database.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/program/Dokumenti.h"

#include <QMetaObject>
#include <functional>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QStringList sortiraniOpisi(QStringList l) {
    l.sort();
    return l;
}

class OpisiDokumenataDb : public test::ProgramDokumentiDb {
  protected:
    bool imaKolonu(const QString& tabela, const QString& kolona) {
        return Sql::kolone(db(), tabela).contains(kolona, Qt::CaseInsensitive);
    }
    // Every non-empty name a column of the table.
    void kolone(const QString& tabela, const QStringList& imena) {
        ASSERT_FALSE(Sql::kolone(db(), tabela).isEmpty()) << tabela.toStdString();
        for (const QString& k : imena) {
            if (!k.isEmpty()) {
                EXPECT_TRUE(imaKolonu(tabela, k))
                    << QString(tabela + QLatin1Char('.') + k).toStdString();
            }
        }
    }
    // A fixed SELECT of one line's document, run for a line that does not exist.
    void radi(const QString& sql) {
        EXPECT_NO_THROW(Sql::upit(db(), sql, {{s("Id"), 0}})) << sql.toStdString();
    }
};

// The codes the program declares, and every registry of documents by code holds exactly the
// descriptors' slots: no entry is registered beside its document's descriptor.
TEST_F(OpisiDokumenataDb, JedanOpisPoKodu) {
    const QStringList kodovi{
        s("AIR"),    s("AOS"),      s("AUR"),  s("B"),      s("I"),    s("IFL"),  s("INOTP"),
        s("INPRI"),  s("INTR"),     s("IPOV"), s("IR"),     s("ISPR"), s("KOMP"), s("KR1"),
        s("KRE"),    s("MANJ"),     s("MPR"),  s("NIV"),    s("OKR"),  s("OP"),   s("OTP"),
        s("PAZ"),    s("PDV"),      s("PIS"),  s("PIS_UR"), s("PLOS"), s("PON"),  s("POP"),
        s("POP_OS"), s("PRED"),     s("PREN"), s("PRI"),    s("PS"),   s("RASH"), s("RAZD"),
        s("REV"),    s("RN"),       s("TREB"), s("ULPOV"),  s("UR"),   s("VIS"),  s("ZIPR"),
        s("ZOOS"),   s("ZOOS_POR"), s("ZP"),   s("ZU_POR")};
    EXPECT_EQ(sortiraniOpisi(dokumenti::kodovi()), kodovi);

    QStringList pdv;
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) pdv << kod;
    using Opis = dokumenti::OpisDokumenta;
    struct Registar {
        const char* ime;
        QStringList kodovi;
        std::function<bool(const Opis&)> ima;
    };
    const Registar registri[] = {
        {"knjizenje", Knjizenje::kodovi(), [](const Opis& o) { return o.knjizenje.has_value(); }},
        {"knjizne vrednosti", KnjizneVrednosti::kodovi(),
         [](const Opis& o) { return bool(o.knjizneVrednosti); }},
        {"kartica", IzvoriKartice::kodovi(), [](const Opis& o) { return o.kartica.has_value(); }},
        {"popravke nivelacija", PopravkeNivelacija::kodovi(),
         [](const Opis& o) { return o.popravka.has_value(); }},
        {"stavke", StavkeDokumenta::kodovi(), [](const Opis& o) { return o.stavke.has_value(); }},
        {"specifikacija PDV", clsPorez::kodoviSpecifikacija(),
         [](const Opis& o) { return bool(o.specifikacijaPDV); }},
        {"PDV", pdv, [](const Opis& o) { return o.pdv.has_value(); }},
        {"otvaranje", OtvaranjeDokumenta::kodovi(),
         [](const Opis& o) { return o.otvaranje.has_value(); }},
    };
    for (const Registar& r : registri) {
        SCOPED_TRACE(r.ime);
        QStringList izOpisa;
        for (const QString& kod : kodovi)
            if (r.ima(*dokumenti::nadji(kod))) izOpisa << kod;
        EXPECT_EQ(sortiraniOpisi(r.kodovi), izOpisa);
    }
    // A payment-link target of a document is its descriptor's.
    for (const QString& kod : kodovi) {
        const Opis& o = *dokumenti::nadji(kod);
        if (!o.ciljUplate) continue;
        SCOPED_TRACE(kod.toStdString());
        const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o.ciljUplate->oznaka);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->tabela, o.ciljUplate->tabela);
        EXPECT_EQ(c->kartica.opis, o.ciljUplate->kartica.opis);
    }
}

// Every slot names what the schema and the dispatcher have, and its SQL runs.
TEST_F(OpisiDokumenataDb, SlotoviPostoje) {
    for (const QString& kod : dokumenti::kodovi()) {
        SCOPED_TRACE(kod.toStdString());
        const dokumenti::OpisDokumenta& o = *dokumenti::nadji(kod);
        const QString tabela =
            Sql::skalar(db(), s("SELECT Dok_Tabela FROM Dokument WHERE Dok_Oznaka = :k"),
                        {{s("k"), kod}})
                .toString();
        if (o.knjizenje) {
            const Knjizenje::Zaglavlje& z = o.knjizenje->zaglavlje;
            EXPECT_TRUE(o.knjizenje->Proknjizi && o.knjizenje->Rasknjizi);
            EXPECT_EQ(z.tabela.toLower(), tabela.toLower());
            kolone(z.tabela, {z.kljuc, z.proknjizenoRob, z.redBr, z.izvor});
        }
        if (o.knjizneVrednosti) {
            // The document type exists, the procedure by name stands, the values answer.
            EXPECT_FALSE(tabela.isEmpty());
            EXPECT_TRUE(KatalogProcedura::postoji(dokumenti::imeProcedure(kod)));
            EXPECT_TRUE(dokumenti::citajKnjizneVrednosti(kod, 0).has_value());
        }
        if (o.kartica) {
            EXPECT_NO_THROW(
                Sql::upit(db(), s("SELECT COUNT(*) FROM (") + o.kartica->upit + s(") k")));
            const IzvoriKartice::Rekonstrukcija& r = o.kartica->rekonstrukcija;
            if (!r.tabela.isEmpty())
                kolone(r.tabela,
                       {r.kljuc, r.cenaIzlaza, r.prodCenaIzlaza, r.cenaUlaza, r.cenaBezKolicine,
                        r.vrednostIzlaza, r.kolicinaIzlaza, r.vrednostUlaza, r.kolicinaUlaza});
            else
                EXPECT_TRUE(r.kljuc.isEmpty() && r.cenaIzlaza.isEmpty() && r.cenaUlaza.isEmpty());
        }
        if (o.popravka) radi(o.popravka->dokument);
        if (o.stavke) {
            ASSERT_TRUE(o.stavke->stavke);
            EXPECT_TRUE(o.stavke->stavke(db(), 1, 0).IsOpen());
            const QDateTime od(QDate(2026, 1, 1), QTime(0, 0));
            if (o.stavke->poStopama) {
                EXPECT_TRUE(o.stavke->poStopama(db(), 1, lager, od, od.addMonths(1)).IsOpen());
            }
        }
        if (o.specifikacijaPDV) {
            EXPECT_TRUE(o.specifikacijaPDV(db(), 0).IsOpen());
        }
        if (o.pdv) {
            const QDateTime od(QDate(2026, 1, 1), QTime(0, 0));
            EXPECT_TRUE(o.pdv->poStopama(db(), 1, od, od.addMonths(1)).IsOpen());
        }
        if (o.ciljUplate) {
            const CiljeviUplata::Cilj& c = *o.ciljUplate;
            kolone(c.tabela, {c.kljuc, c.redniBroj, c.datum, c.kurs, c.brDok, c.kartica.iznos,
                              c.kartica.valuta, c.kartica.datumKnjizenja, c.kartica.napomena,
                              c.kartica.valId, c.kartica.flId});
            // Card lines of its own are the document's (a letter's come from the card's sources).
            if (!c.kartica.opis.isEmpty()) {
                EXPECT_EQ(c.kartica.opis, kod);
            }
        }
        if (o.otvaranje) {
            // The register is supplied and has the property the header id is set through.
            radi(o.otvaranje->zaglavlje);
            ASSERT_TRUE(modMetod::jeRegistrovana(o.otvaranje->forma));
            std::unique_ptr<QObject> f(modMetod::NapraviFormu(o.otvaranje->forma));
            ASSERT_TRUE(f);
            EXPECT_GE(f->metaObject()->indexOfProperty(o.otvaranje->svojstvo.toLatin1()), 0)
                << o.otvaranje->svojstvo.toStdString();
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
