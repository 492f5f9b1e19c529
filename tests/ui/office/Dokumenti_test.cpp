/*
 * Adds, changes, copies, deletes and opens templates, documents and workbooks, checking database
 * rows and real files together. The helpers load the initial values, set a name and save; the
 * result is the new key, 0 when the input or the setup is refused, or -1 when the work fails part
 * way. Tests of refusal and failure take a snapshot with stanje before the call and compare it
 * afterwards, some with the folder's file list as well. File contents serve as markers: the text
 * found in a new file tells which source it was copied from.
 */
#include "data/TestKuka.h"
#include "tests/ui/office/OfficeOkruzenje.h"
#include "ui/office/Fajlovi.h"
#include "ui/office/clsExcel.h"
#include "ui/office/clsTemplates.h"
#include "ui/office/clsWord.h"

#include <functional>

using namespace zorel;

namespace {

class OfficeDokumentiDb : public test::OfficeOkruzenje {
  protected:
    int dodajSablon(const QString& naziv, const QString& fajl = {}, bool sistemski = false) {
        clsTemplates t;
        // Must come before the fields are set, because it fills them with defaults such as the
        // ordinal, the date and the template.
        EXPECT_TRUE(t.PostaviInicijalneVrednosti());
        t.strNaziv = naziv;
        t.blnSistemski = sistemski;
        return t.Dodaj(fajl);
    }
    // A template id of -1 means that the document is based on none.
    int dodajDokument(const QString& naziv, int tmplId = -1, const QString& fajl = {}) {
        clsWord w;
        EXPECT_TRUE(w.PostaviInicijalneVrednosti());
        w.strNaziv = naziv;
        w.lngTmplId = tmplId;
        return w.Dodaj(fajl);
    }
    int dodajExcel(const QString& naziv, const QString& fajl = {}) {
        clsExcel e;
        EXPECT_TRUE(e.PostaviInicijalneVrednosti());
        e.strNaziv = naziv;
        return e.Dodaj(fajl);
    }
    QString fajlDokumenta(int id) {
        return vrednost(QStringLiteral("SELECT WD_Fajl FROM Word_Dok WHERE WD_Id = :id"),
                        {{QStringLiteral("id"), id}})
            .toString();
    }
    // The activity table is part of the snapshot, so a stray log row counts as a change just like
    // a stray document.
    QString stanje() {
        return test::otisakTabela(
            db(), {QStringLiteral("Word_Tmpl"), QStringLiteral("Word_Dok"),
                   QStringLiteral("Excel_Dok"), QStringLiteral("Korisnicke_Aktivnosti")});
    }
};

// Each new row gets the file folder + prefix + id + extension, copied from the right source,
// and one activity row.
TEST_F(OfficeDokumentiDb, DodavanjeKopiraIzvorUNoviFajl) {
    // Lies outside the Word and Excel folders: a file picked for an add may come from elsewhere,
    // whereas the source of a copy may not.
    const QString izabran = folder() + QStringLiteral("/izabran.doc");
    pisi(izabran, "izabran");
    // The template's own file now holds "izabran", which is how a document made from the template
    // is told from one made from the blank.
    const int sablon = dodajSablon(QStringLiteral("Ugovor"), izabran);
    ASSERT_GT(sablon, 0);

    struct Slucaj {
        const char* opis;
        QString tabela, kljuc, kolona, prefiks;
        std::function<int()> dodaj;
        QByteArray ocekivano;
    };
    const QString wt = QStringLiteral("Word_Tmpl"), wd = QStringLiteral("Word_Dok"),
                  ed = QStringLiteral("Excel_Dok");
    const std::vector<Slucaj> slucajevi = {
        {"obrazac od praznog", wt, "WT_Id", "WT_Fajl", word + "WT_",
         [&] { return dodajSablon("Prazan"); }, "prazan doc"},
        {"dokument od praznog", wd, "WD_Id", "WD_Fajl", word + "WD_",
         [&] { return dodajDokument("A"); }, "prazan doc"},
        {"dokument od obrasca", wd, "WD_Id", "WD_Fajl", word + "WD_",
         [&] { return dodajDokument("B", sablon); }, "izabran"},
        {"dokument od izabranog", wd, "WD_Id", "WD_Fajl", word + "WD_",
         [&] { return dodajDokument("C", sablon, izabran); }, "izabran"},
        {"excel od praznog", ed, "ED_Id", "ED_FAJL", excel + "ED_", [&] { return dodajExcel("D"); },
         "prazan xls"},
        {"excel od izabranog", ed, "ED_Id", "ED_FAJL", excel + "ED_",
         [&] { return dodajExcel("E", izabran); }, "izabran"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Counted before each add, since the earlier cases have already logged rows for the same
        // tables.
        const int pre = aktivnosti(s.tabela, 1);
        const int id = s.dodaj();
        ASSERT_GT(id, 0);
        // The name contains the key, so a template saved under key 12 gets "WT_12.doc" in the Word
        // folder.
        const QString ocekivan =
            s.prefiks + QString::number(id) + (s.tabela == ed ? ".xls" : ".doc");
        EXPECT_EQ(
            vrednost("SELECT " + s.kolona + " FROM " + s.tabela + " WHERE " + s.kljuc + " = :id",
                     {{QStringLiteral("id"), id}})
                .toString(),
            ocekivan);
        // Compares the content, not just the name, and so proves which source was copied.
        EXPECT_EQ(sadrzaj(ocekivan), s.ocekivano);
        EXPECT_EQ(aktivnosti(s.tabela, 1), pre + 1);
    }
    clsWord w;
    // Reads the row back through the class: the template's name and the user's name come along
    // with the stored ids.
    ASSERT_TRUE(w.PostaviSvojstva(dodajDokument(QStringLiteral("F"), sablon)));
    EXPECT_EQ(w.lngTmplId, sablon);
    EXPECT_EQ(w.strTmplNaziv, QStringLiteral("Ugovor"));
    EXPECT_EQ(w.strKorisnik, QStringLiteral("Admin"));
    EXPECT_EQ(w.datDatum.date(), kDanas);
}

// A blank name shows the class's message and writes nothing, on add and on change.
TEST_F(OfficeDokumentiDb, PrazanNazivSeOdbija) {
    // Valid rows are made first so that the change cases have something to work on.
    const int t = dodajSablon(QStringLiteral("T")), d = dodajDokument(QStringLiteral("D")),
              e = dodajExcel(QStringLiteral("E"));
    ASSERT_GT(t, 0);
    ASSERT_GT(d, 0);
    ASSERT_GT(e, 0);
    const QString pre = stanje();
    const QStringList wordPre = fajlovi(word), excelPre = fajlovi(excel);
    poruke.poruke.clear();

    struct Slucaj {
        std::function<int()> poziv;
        const char* naslov;
        const char* tekst;
    };
    const char* wtTekst = "Naziv Word_Tmpl je obavezan za unos!";
    const char* wdTekst = "Naziv Word_Dok je obavezan za unos!";
    const char* edTekst = "Naziv Excel dokumenta je obavezan za unos!";
    // Each class is tried twice, once by adding and once by changing. The blanks vary between an
    // empty text and spaces only, and both must count as missing.
    const std::vector<Slucaj> slucajevi = {
        {[&] { return dodajSablon(QStringLiteral("  ")); }, "Word_Tmpl", wtTekst},
        {[&] {
             // Everything except the name is loaded from the stored row, so the blank name is the
             // only ground for refusal.
             clsTemplates c;
             c.PostaviSvojstva(t);
             c.strNaziv.clear();
             return c.Izmeni(t);
         },
         "Word_Tmpl", wtTekst},
        {[&] { return dodajDokument(QStringLiteral(" ")); }, "Word_Dok", wdTekst},
        {[&] {
             clsWord c;
             c.PostaviSvojstva(d);
             c.strNaziv = QStringLiteral("   ");
             return c.Izmeni(d);
         },
         "Word_Dok", wdTekst},
        {[&] { return dodajExcel(QString()); }, "Excel_Dok", edTekst},
        {[&] {
             clsExcel c;
             c.PostaviSvojstva(e);
             c.strNaziv = QStringLiteral(" ");
             return c.Izmeni(e);
         },
         "Excel_Dok", edTekst},
    };
    for (const Slucaj& s : slucajevi) {
        poruke.poruke.clear();
        // A refused name gives 0, not the -1 of an add that failed midway.
        EXPECT_EQ(s.poziv(), 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(poruke.poruke[0].naslov, QLatin1String(s.naslov));
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.tekst));
    }
    // Covers all six cases at once: had one of them written something, the snapshot would differ.
    EXPECT_EQ(stanje(), pre);
    EXPECT_EQ(fajlovi(word), wordPre);
    EXPECT_EQ(fajlovi(excel), excelPre);
}

// Without the blank document the add rolls back whole: no row, no log row, no file.
TEST_F(OfficeDokumentiDb, BezPraznogDokumentaNistaNeOstaje) {
    ASSERT_TRUE(QFile::remove(word + QStringLiteral("Prazan.doc")));
    const QString pre = stanje();
    // The file's name needs the new key, so the row is written before the copy is tried. When the
    // copy fails, the row has to be taken back.
    EXPECT_EQ(dodajSablon(QStringLiteral("T")), -1);
    EXPECT_EQ(dodajDokument(QStringLiteral("D")), -1);
    EXPECT_EQ(stanje(), pre);
    // The blank was the only file here, so an empty folder means that no partial copy was left.
    EXPECT_TRUE(fajlovi(word).isEmpty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// A failure at the start or at the commit of the add leaves neither the row nor its file.
TEST_F(OfficeDokumentiDb, NeuspelaPotvrdaBriseNoviFajl) {
    const QString pre = stanje();
    // The hook makes the add fail at its start with 1 and at its commit with 2.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        TestKuka::postavi(n);
        EXPECT_EQ(dodajDokument(QStringLiteral("D")), -1);
        // Switched off right after the add, so that the checks below and the next round run
        // normally.
        TestKuka::postavi(0);
        EXPECT_EQ(stanje(), pre);
        // A database rollback does not touch files. A copy made before the failed commit must be
        // deleted by the add itself, leaving only the blank.
        EXPECT_EQ(fajlovi(word), QStringList{QStringLiteral("Prazan.doc")});
    }
}

// Without "Prazan.xls" no workbook is added or changed, even from a picked file.
TEST_F(OfficeDokumentiDb, ExcelTraziPrazanXls) {
    // Added while the blank is still there, to have a workbook for the change attempted below.
    const int e = dodajExcel(QStringLiteral("E"));
    ASSERT_GT(e, 0);
    const QString izabran = folder() + QStringLiteral("/izabran.xls");
    pisi(izabran, "izabran");
    ASSERT_TRUE(QFile::remove(excel + QStringLiteral("Prazan.xls")));
    const QString pre = stanje();
    poruke.poruke.clear();
    clsExcel c;
    // Reading a workbook does not need the blank; only saving does.
    ASSERT_TRUE(c.PostaviSvojstva(e));
    c.strNaziv = QStringLiteral("Novo");
    EXPECT_EQ(c.Izmeni(e), 0);
    // Refused with 0 although the picked file exists, because the blank is demanded whatever the
    // source.
    EXPECT_EQ(dodajExcel(QStringLiteral("F"), izabran), 0);
    EXPECT_EQ(stanje(), pre);
    // One message for each of the two refused calls. The Word classes, by contrast, fail without a
    // message when their blank is absent.
    ASSERT_EQ(poruke.poruke.size(), 2u);
    for (const auto& p : poruke.poruke) {
        EXPECT_EQ(p.tip, 2);
        EXPECT_EQ(p.naslov, QStringLiteral("Excel"));
        EXPECT_EQ(p.tekst,
                  QStringLiteral("Potrebno je da u Excel direktorijumu postoji fajl 'Prazan.xls'"));
    }
}

// The row goes, then its file; a file already gone does not stop the delete.
TEST_F(OfficeDokumentiDb, BrisanjeBriseRedPaFajl) {
    // The second round removes the files beforehand; the deletes must succeed all the same.
    for (bool fajlPostoji : {true, false}) {
        SCOPED_TRACE(fajlPostoji);
        const int t = dodajSablon(QStringLiteral("T")), d = dodajDokument(QStringLiteral("D")),
                  e = dodajExcel(QStringLiteral("E"));
        clsTemplates ct;
        clsWord cw;
        clsExcel ce;
        // The paths are read before the deletes, as they are gone with the rows afterwards.
        ASSERT_TRUE(ct.PostaviSvojstva(t) && cw.PostaviSvojstva(d) && ce.PostaviSvojstva(e));
        const QStringList fajl{ct.strFajl, cw.strFajl, ce.strFajl};
        for (const QString& f : fajl) {
            ASSERT_TRUE(QFileInfo(f).isFile());
            if (!fajlPostoji) QFile::remove(f);
        }
        EXPECT_TRUE(ct.Brisi(t));
        EXPECT_TRUE(cw.Brisi(d));
        EXPECT_TRUE(ce.Brisi(e));
        EXPECT_EQ(
            broj(QStringLiteral("SELECT Count(*) FROM Word_Tmpl WHERE WT_Id = :i"), {{"i", t}}), 0);
        EXPECT_EQ(
            broj(QStringLiteral("SELECT Count(*) FROM Word_Dok WHERE WD_Id = :i"), {{"i", d}}), 0);
        EXPECT_EQ(
            broj(QStringLiteral("SELECT Count(*) FROM Excel_Dok WHERE ED_Id = :i"), {{"i", e}}), 0);
        for (const QString& f : fajl) EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    }
    // One log row per round, so a delete is logged whether or not its file was still there.
    EXPECT_EQ(aktivnosti(QStringLiteral("Word_Tmpl"), 3), 2);
    EXPECT_EQ(aktivnosti(QStringLiteral("Word_Dok"), 3), 2);
    EXPECT_EQ(aktivnosti(QStringLiteral("Excel_Dok"), 3), 2);
    // A row that is not there is not deleted.
    EXPECT_FALSE(clsWord().Brisi(999999));
}

// A file named by a row counts only when it really lies in the folder.
TEST_F(OfficeDokumentiDb, FajlVanFolderaSeNeOtvaraNiBrise) {
    QDir(folder()).mkpath(QStringLiteral("Word2"));
    const QString van = folder() + QStringLiteral("/van.doc");
    // Sits in another folder next to the documents' own, so lying somewhere under folder() is not
    // enough.
    const QString susedni = folder() + QStringLiteral("/Word2/x.doc");
    const QString unutra = word + QStringLiteral("unutra.doc");
    for (const QString& f : {van, susedni, unutra}) pisi(f, "x");
    // The link is inside the folder but its target is outside. The target's place decides, so it
    // must count as outside.
    ASSERT_TRUE(QFile::link(van, word + QStringLiteral("veza.doc")));

    // The first two spellings lead to the same file in the folder. "../van.doc" begins with the
    // folder's path yet climbs out of it, and a missing file or an empty path is turned down as
    // well.
    const struct {
        QString fajl;
        bool unutra;
    } slucajevi[] = {
        {unutra, true},
        {word + QStringLiteral("./unutra.doc"), true},
        {van, false},
        {word + QStringLiteral("../van.doc"), false},
        {word + QStringLiteral("veza.doc"), false},
        {susedni, false},
        {word + QStringLiteral("nema.doc"), false},
        {QString(), false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.fajl.toStdString());
        otvoreni.clear();
        EXPECT_EQ(office::Otvori(s.fajl, word), s.unutra);
        // What gets opened is the resolved path, so the "./" spelling yields the same text as the
        // plain one.
        EXPECT_EQ(otvoreni, s.unutra ? std::vector<QString>{QFileInfo(unutra).canonicalFilePath()}
                                     : std::vector<QString>{});
    }

    // Rows whose files lie elsewhere: the rows go, the files stay.
    for (const QString& f :
         QStringList{van, word + QStringLiteral("../van.doc"), word + QStringLiteral("veza.doc")}) {
        const int id = dodajDokument(QStringLiteral("D"));
        ASSERT_GT(id, 0);
        // Set by SQL because an add always gives the row a file of its own in the folder.
        Sql::izvrsi(db(), QStringLiteral("UPDATE Word_Dok SET WD_Fajl = :f WHERE WD_Id = :i"),
                    {{"f", f}, {"i", id}});
        // Deleting the row succeeds even when its file has to be left alone.
        EXPECT_TRUE(clsWord().Brisi(id));
        // Checked for all three spellings, since the relative path and the link both lead to this
        // file.
        EXPECT_TRUE(QFileInfo(van).isFile());
        // The link itself stays too, not only the file it points to.
        EXPECT_TRUE(QFileInfo(word + QStringLiteral("veza.doc")).isSymLink());
    }
    // A copy takes its source only from the folder.
    const int id = dodajDokument(QStringLiteral("D"));
    Sql::izvrsi(db(), QStringLiteral("UPDATE Word_Dok SET WD_Fajl = :f WHERE WD_Id = :i"),
                {{"f", van}, {"i", id}});
    const QString pre = stanje();
    // The file exists and could be read, so the copy fails because of where it lies. The unchanged
    // snapshot shows that no row was left behind.
    EXPECT_EQ(clsWord().Kopiraj(id), -1);
    EXPECT_EQ(stanje(), pre);
}

// A copy: the next ordinal, today, the copying user, a file of its own; name and template kept;
// no activity row.
TEST_F(OfficeDokumentiDb, KopijaDokumenta) {
    const int sablon = dodajSablon(QStringLiteral("Ugovor"));
    clsWord w;
    ASSERT_TRUE(w.PostaviInicijalneVrednosti());
    w.strNaziv = QStringLiteral("Ponuda Čačak");
    w.lngTmplId = sablon;
    // An ordinal and a date unlike the defaults, so that values taken over from the source would
    // be noticed in the copy.
    w.lngRedBr = 7;
    w.datDatum = QDateTime(QDate(2024, 1, 2), QTime(0, 0));
    const int izvor = w.Dodaj(QString());
    ASSERT_GT(izvor, 0);
    // Changed after the add, so the copy can get this text only from the source document's present
    // file, not from the template or the blank.
    pisi(fajlDokumenta(izvor), "izmenjen");
    Sql::izvrsi(db(),
                QStringLiteral(
                    "INSERT INTO Korisnici (Kor_Korisnicko_Ime, Kor_Aktivan) VALUES ('pera', -1)"));
    // Another user than the one who made the source, to show whose name the copy receives.
    sesija().lngKorId =
        broj(QStringLiteral("SELECT Kor_Id FROM Korisnici WHERE Kor_Korisnicko_Ime = 'pera'"));
    const int pre = aktivnosti(QStringLiteral("Word_Dok"), 1);

    const int kopija = clsWord().Kopiraj(izvor);
    ASSERT_GT(kopija, 0);
    ASSERT_NE(kopija, izvor);
    clsWord k;
    ASSERT_TRUE(k.PostaviSvojstva(kopija));
    // Follows the source's ordinal: 7 + 1 = 8.
    EXPECT_EQ(k.lngRedBr, 8);
    EXPECT_EQ(k.datDatum.date(), kDanas);
    EXPECT_EQ(k.strKorisnik, QStringLiteral("pera"));
    EXPECT_EQ(k.strNaziv, QStringLiteral("Ponuda Čačak"));
    EXPECT_EQ(k.lngTmplId, sablon);
    EXPECT_EQ(k.strFajl,
              word + QStringLiteral("WD_") + QString::number(kopija) + QStringLiteral(".doc"));
    EXPECT_EQ(sadrzaj(k.strFajl), "izmenjen");
    // The source keeps its own file: copying neither moves nor empties it.
    EXPECT_EQ(sadrzaj(fajlDokumenta(izvor)), "izmenjen");
    EXPECT_EQ(aktivnosti(QStringLiteral("Word_Dok"), 1), pre);
}

// Documents and workbooks are numbered afresh each year; templates over all rows.
TEST_F(OfficeDokumentiDb, RedniBrojPoGodini) {
    // Leaves ordinals 5 and 6 in each table, with documents and workbooks dated on the last day of
    // 2023. The initial values are not loaded here, as the date and ordinal are set by hand.
    for (int i = 0; i < 2; ++i) {
        clsWord w;
        w.strNaziv = QStringLiteral("stari");
        w.lngRedBr = 5 + i;
        w.datDatum = QDateTime(QDate(2023, 12, 31), QTime(0, 0));
        ASSERT_GT(w.Dodaj(QString()), 0);
        clsExcel e;
        e.strNaziv = QStringLiteral("stari");
        e.lngRedBr = 5 + i;
        e.datDatum = w.datDatum;
        ASSERT_GT(e.Dodaj(QString()), 0);
        clsTemplates t;
        t.strNaziv = QStringLiteral("stari");
        t.lngRedBr = 5 + i;
        ASSERT_GT(t.Dodaj(QString()), 0);
    }
    clsWord w;
    clsExcel e;
    clsTemplates t;
    ASSERT_TRUE(w.PostaviInicijalneVrednosti() && e.PostaviInicijalneVrednosti() &&
                t.PostaviInicijalneVrednosti());
    // The 5 and 6 belong to 2023, so this year's first document and workbook get 1. Templates
    // ignore the year and continue with 6 + 1 = 7.
    EXPECT_EQ(w.lngRedBr, 1);
    EXPECT_EQ(e.lngRedBr, 1);
    EXPECT_EQ(t.lngRedBr, 7);
    EXPECT_EQ(w.lngTmplId, -1);
    EXPECT_EQ(w.datDatum.date(), kDanas);
    w.strNaziv = QStringLiteral("novi");
    ASSERT_GT(w.Dodaj(QString()), 0);
    // Loading the initial values again on the same object finds the row just saved with 1, so the
    // next ordinal is 2.
    ASSERT_TRUE(w.PostaviInicijalneVrednosti());
    EXPECT_EQ(w.lngRedBr, 2);
}

}  // namespace
