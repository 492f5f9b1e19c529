// The typed parameter entries: a text goes cut to its column's width, a date that is not valid
// goes as Null (where asked, the zero day too), a day from its midnight, truth values as -1 or 0.
#include "core/Parametri.h"

#include <gtest/gtest.h>

using namespace zorel;

TEST(Parametri, TekstSeSeceNaSirinuKolone) {
    const struct {
        const char* tekst;
        int sirina;
        const char* ide;
    } slucajevi[] = {
        {"Beograd", 10, "Beograd"},
        {"Novi Sad", 8, "Novi Sad"},
        {"Sremska Mitrovica", 7, "Sremska"},
        {"", 5, ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        const auto p = parametri::tekst("@Naziv", s.sirina, QString::fromUtf8(s.tekst));
        EXPECT_EQ(p.vrednost.toString(), QString::fromUtf8(s.ide));
        EXPECT_EQ(p.velicina, s.sirina);
        EXPECT_EQ(p.tip, AdoTip::adVarWChar);
        // Passed whole where asked, the width unchanged.
        for (const auto& c :
             {parametri::tekstBezSecenja("@Naziv", s.sirina, QString::fromUtf8(s.tekst)),
              parametri::tekst(QStringLiteral("@Naziv"), s.sirina, QString::fromUtf8(s.tekst),
                               AdoTip::adVarWChar, parametri::Secenje::Ne)}) {
            EXPECT_EQ(c.vrednost.toString(), QString::fromUtf8(s.tekst));
            EXPECT_EQ(c.velicina, s.sirina);
            EXPECT_EQ(c.ime, QStringLiteral("@Naziv"));
        }
    }
    EXPECT_EQ(parametri::tekst("@Oznaka", 2, QStringLiteral("ABC"), AdoTip::adVarChar).tip,
              AdoTip::adVarChar);
}

TEST(Parametri, Datumi) {
    const QDateTime podne(QDate(2026, 3, 14), QTime(12, 0));
    EXPECT_EQ(parametri::datum("@Od", podne).vrednost.toDateTime(), podne);
    EXPECT_TRUE(parametri::datum("@Od", QDateTime()).vrednost.isNull());
    EXPECT_FALSE(parametri::datum("@Od", QDateTime()).vrednost.isValid());
    EXPECT_EQ(parametri::datum("@Od", QDate(2026, 3, 14)).vrednost.toDateTime(),
              QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
}

// Where asked, the zero day of an empty date box and any day before it go as Null too; other
// days, and the zero day where not asked, go as they are.
TEST(Parametri, NultiDan) {
    using parametri::NultiDan;
    const QDateTime nulti(QDate(1899, 12, 30), QTime(0, 0));
    const struct {
        QDateTime dan;
        NultiDan pravilo;
        bool null;
    } slucajevi[] = {
        {nulti, NultiDan::KaoNull, true},
        {QDateTime(QDate(1899, 12, 30), QTime(10, 0)), NultiDan::KaoNull, true},
        {QDateTime(QDate(1800, 1, 1), QTime(0, 0)), NultiDan::KaoNull, true},
        {QDateTime(), NultiDan::KaoNull, true},
        {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), NultiDan::KaoNull, false},
        {nulti, NultiDan::Vazi, false},
        {QDateTime(), NultiDan::Vazi, true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.dan.toString(Qt::ISODate).toStdString());
        const auto p = parametri::datum("@Od", s.dan, s.pravilo, AdoTip::adDBTimeStamp);
        EXPECT_EQ(p.tip, AdoTip::adDBTimeStamp);
        EXPECT_EQ(p.vrednost.isNull(), s.null);
        if (!s.null) {
            EXPECT_EQ(p.vrednost.toDateTime(), s.dan);
        }
    }
}

// A truth value as -1 or 0 under the declared type; a value of its own type goes untouched.
TEST(Parametri, IstinaIVrednost) {
    for (const bool v : {true, false}) {
        const auto p = parametri::istina("@Aktivan", v, AdoTip::adInteger);
        EXPECT_EQ(p.tip, AdoTip::adInteger);
        EXPECT_EQ(p.vrednost.toInt(), v ? -1 : 0);
        EXPECT_EQ(parametri::istina("@Aktivan", v).tip, AdoTip::adBoolean);
    }
    const auto tekst = parametri::vrednost("@Oznaka", QStringLiteral("Sremska Mitrovica"));
    EXPECT_EQ(tekst.vrednost.toString(), QStringLiteral("Sremska Mitrovica"));
    EXPECT_EQ(tekst.tip, AdoTip::adEmpty);
    EXPECT_EQ(parametri::vrednost("@Id", QVariant()).vrednost.isNull(), true);
    EXPECT_EQ(parametri::vrednost("@Id", 7).vrednost.typeId(), QMetaType::Int);
}

// The active firm as the session holds it when the list is built.
TEST(Parametri, Firma) {
    const int bila = sesija().lngKomId;
    for (const int kom : {1, 7}) {
        sesija().lngKomId = kom;
        const auto p = parametri::firma();
        EXPECT_EQ(p.ime, QStringLiteral("@KomId"));
        EXPECT_EQ(p.tip, AdoTip::adInteger);
        EXPECT_EQ(p.vrednost.toInt(), kom);
    }
    sesija().lngKomId = bila;
}

// A value as read from a row or a field goes as it is under the declared type: a Null stays
// Null, a text whole, a date's text unconverted.
TEST(Parametri, KaoProcitano) {
    const QVariant null;
    const auto id = parametri::ceo("@PlId", null);
    EXPECT_TRUE(id.vrednost.isNull());
    EXPECT_EQ(id.tip, AdoTip::adInteger);
    EXPECT_EQ(id.velicina, 4);
    EXPECT_EQ(parametri::ceo("@PlId", QVariant(12)).vrednost.toInt(), 12);

    const auto naziv = parametri::tekstBezSecenja("@Sifra", 5, QVariant(QStringLiteral("1234567")));
    EXPECT_EQ(naziv.vrednost.toString(), QStringLiteral("1234567"));
    EXPECT_EQ(naziv.velicina, 5);
    EXPECT_EQ(naziv.tip, AdoTip::adVarWChar);
    EXPECT_TRUE(parametri::tekstBezSecenja("@Sifra", 5, null).vrednost.isNull());

    for (const QVariant& v : {QVariant(QStringLiteral("01.04.2026")),
                              QVariant(QDateTime(QDate(2026, 4, 1), QTime(0, 0))), null}) {
        SCOPED_TRACE(v.toString().toStdString());
        const auto d = parametri::datum(QStringLiteral("@Datum"), v, AdoTip::adDBTimeStamp);
        EXPECT_EQ(d.vrednost, v);
        EXPECT_EQ(d.vrednost.typeId(), v.typeId());
        EXPECT_EQ(d.tip, AdoTip::adDBTimeStamp);
        EXPECT_EQ(d.velicina, 8);
    }
}
