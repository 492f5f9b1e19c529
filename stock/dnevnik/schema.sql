-- @verzija 1
-- The stock posting journal: one row per document posted to stock, numbered per firm and year.
CREATE TABLE Dnevnik (
    Dnev_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Dok_Id INTEGER NOT NULL REFERENCES Dokument,
    Dnev_Red_Br INTEGER NOT NULL,
    Dnev_Datum DATETIME NOT NULL,
    Dnev_Dok VARCHAR(10) NOT NULL,
    Dnev_Ident INTEGER NOT NULL,
    Dnev_Opis VARCHAR(100),
    Dnev_Knj LOGICKI DEFAULT 0 NOT NULL,
    Dnev_Knj_Fin LOGICKI DEFAULT 0 NOT NULL,
    Kor_Id INTEGER REFERENCES Korisnici,
    Dnev_Datum_Sys DATETIME,
    Dnev_Vreme_Sys DATETIME
);
CREATE INDEX IX_Dnevnik_Dokument ON Dnevnik (Kom_Id, Dok_Id, Dnev_Ident);
CREATE INDEX IX_Dnevnik_Red_Br ON Dnevnik (Kom_Id, Dnev_Red_Br);
-- @verzija 2
-- The posting check counts a year's unposted rows of the firm; the posting frame finds a
-- document's row by its code.
CREATE INDEX IX_Dnevnik_Neproknjizeni ON Dnevnik (Kom_Id, Dnev_Knj, Dnev_Datum);
CREATE INDEX IX_Dnevnik_Kod ON Dnevnik (Kom_Id, Dnev_Dok, Dnev_Ident);
-- The next journal number of a year reads the year's numbers from the index alone.
CREATE INDEX IX_Dnevnik_Datum_Red_Br ON Dnevnik (Kom_Id, Dnev_Datum, Dnev_Red_Br);
-- @verzija 3
-- The next journal number of a year is the top of the year's numbers in this index, however
-- many rows the year already has.
CREATE INDEX IX_Dnevnik_Godina_Red_Br ON Dnevnik (Kom_Id, @GODINA(Dnev_Datum)@, Dnev_Red_Br);
-- @verzija 4
-- The unposting check walks the year's rows in journal order from the document's row on and
-- stops at the third; the next journal number reads the same index.
CREATE INDEX IX_Dnevnik_Godina_Red_Br_Id ON Dnevnik (Kom_Id, @GODINA(Dnev_Datum)@, Dnev_Red_Br, Dnev_Id);
DROP INDEX IX_Dnevnik_Godina_Red_Br;
-- @verzija 5
-- A document kind's rows without the firm: the card's sources join the journal by kind and
-- document, and a source whose documents are few finds its rows without reading the others.
CREATE INDEX IX_Dnevnik_Dok_Ident ON Dnevnik (Dnev_Dok, Dnev_Ident);
