-- @verzija 1
-- Contracts with their lines, annexes, types and the allocation of lines to units; public
-- procurements with their kinds and types. Types, kinds and procurement types are one list for
-- the whole database.
-- @tabela Tipovi_Ugovora
-- @tabela Vrste_Javnih_Nabavki
-- @tabela Tipovi_Javnih_Nabavki
CREATE TABLE Javne_Nabavke (
    Jn_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Vjn_Id INTEGER REFERENCES Vrste_Javnih_Nabavki,
    Tjn_Id INTEGER REFERENCES Tipovi_Javnih_Nabavki,
    Jn_Red_Br INTEGER,
    Jn_Br_Dok VARCHAR(15),
    Jn_Datum DATETIME,
    Jn_Opis VARCHAR(500),
    Jn_Oznaka VARCHAR(50)
);
CREATE INDEX IX_Javne_Nabavke_Kom ON Javne_Nabavke (Kom_Id);
-- Tir_Id names a type of outgoing invoice, whose table the invoices' folder creates later.
CREATE TABLE Ugovori (
    Ugo_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Jn_Id INTEGER REFERENCES Javne_Nabavke,
    Tugo_Id INTEGER REFERENCES Tipovi_Ugovora,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Pl_Id_Proizvodjac INTEGER REFERENCES Pravna_Lica,
    Pl_Id_Podizvodjac INTEGER REFERENCES Pravna_Lica,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Tir_Id INTEGER,
    Ugo_Red_Br INTEGER,
    Ugo_Br_Dok VARCHAR(30),
    Ugo_Datum DATETIME,
    Ugo_Naziv VARCHAR(150),
    Ugo_Opis VARCHAR(500),
    Ugo_Vazi_Do DATETIME,
    Ugo_Rok_Placanja INTEGER DEFAULT 0,
    Ugo_Nacin_Isporuke VARCHAR(250),
    Ugo_Rok_Isporuke_Opis VARCHAR(250),
    Ugo_Rok_Isporuke INTEGER DEFAULT 0,
    Ugo_Mesto_Isporuke VARCHAR(250),
    Ugo_Garantni_Rok INTEGER DEFAULT 0,
    Ugo_Datum_Raskida DATETIME,
    Ugo_Otkazni_Rok INTEGER DEFAULT 0,
    Ugo_Cena DOUBLE PRECISION DEFAULT 0,
    Ugo_Aktivan LOGICKI DEFAULT -1 NOT NULL,
    Ugo_Kreditni_Limit DOUBLE PRECISION DEFAULT 0,
    Ugo_Fakturisanje INTEGER DEFAULT 0
);
CREATE INDEX IX_Ugovori_Kom_Br_Dok ON Ugovori (Kom_Id, Ugo_Br_Dok);
CREATE INDEX IX_Ugovori_Pl ON Ugovori (Pl_Id);
CREATE TABLE Aneksi_Ugovora (
    Augo_Id @ID@,
    Ugo_Id INTEGER NOT NULL REFERENCES Ugovori ON DELETE CASCADE,
    Augo_Red_Br INTEGER,
    Augo_Br_Dok VARCHAR(15),
    Augo_Datum DATETIME,
    Augo_Opis VARCHAR(150)
);
CREATE INDEX IX_Aneksi_Ugovora_Ugo ON Aneksi_Ugovora (Ugo_Id);
CREATE TABLE Stavke_Ugovora (
    Sugo_Id @ID@,
    Ugo_Id INTEGER NOT NULL REFERENCES Ugovori ON DELETE CASCADE,
    Augo_Id INTEGER REFERENCES Aneksi_Ugovora ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Pl_Id_Proizvodjac INTEGER REFERENCES Pravna_Lica,
    Sugo_Naziv VARCHAR(150),
    Sugo_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sugo_Cena DOUBLE PRECISION DEFAULT 0,
    Sugo_Cena_EUR DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stavke_Ugovora_Ugo ON Stavke_Ugovora (Ugo_Id, Augo_Id);
CREATE TABLE Stavke_Ugovora_Po_Objektima (
    Supo_Id @ID@,
    Sugo_Id INTEGER NOT NULL REFERENCES Stavke_Ugovora ON DELETE CASCADE,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Supo_Kolicina DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stavke_Ugovora_Po_Objektima_Sugo ON Stavke_Ugovora_Po_Objektima (Sugo_Id);
-- @verzija 2
-- Tenants and rents of the tenant-billing edition, database-wide: the tenants of the housing
-- units, one rent header per month and the month's items.
CREATE TABLE Stanari (
    St_Id @ID@,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    St_Red_Br INTEGER,
    St_Povrsina DOUBLE PRECISION,
    St_Broj_Bodova INTEGER,
    St_Clanova_Domacinstva INTEGER,
    St_Iznos_Struje DOUBLE PRECISION,
    St_Aktivan LOGICKI DEFAULT -1 NOT NULL,
    St_Ima_Grejanje LOGICKI DEFAULT 0 NOT NULL,
    St_Procenat_Naplate DOUBLE PRECISION
);
CREATE TABLE Zag_Stanarine (
    Zst_Id @ID@,
    Zst_Godina INTEGER NOT NULL,
    Zst_Mesec INTEGER NOT NULL,
    Zst_Koeficijent DOUBLE PRECISION DEFAULT 0,
    Zst_Tekst VARCHAR(500)
);
CREATE INDEX IX_Zag_Stanarine_Mesec ON Zag_Stanarine (Zst_Godina, Zst_Mesec);
CREATE TABLE Stv_Stanarine (
    Sst_Id @ID@,
    Zst_Id INTEGER NOT NULL REFERENCES Zag_Stanarine ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sst_Sistemski_Naziv VARCHAR(50),
    Sst_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Stanarine_Zst ON Stv_Stanarine (Zst_Id);
-- @verzija 3
-- A positive ordinal and a number are unique among the firm's contracts of one procurement (0:
-- outside every procurement) dated in a year, an annex's among its contract's annexes dated in
-- a year. A contract or annex that already repeated one keeps it: it is marked with its own id,
-- every other with 0.
ALTER TABLE Ugovori ADD COLUMN Ugo_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Ugovori SET Ugo_Red_Br_Ponovljen = Ugo_Id WHERE Ugo_Red_Br > 0 AND Ugo_Datum IS NOT NULL AND Ugo_Id NOT IN (SELECT MIN(Ugo_Id) FROM Ugovori WHERE Ugo_Red_Br > 0 AND Ugo_Datum IS NOT NULL GROUP BY Kom_Id, COALESCE(Jn_Id, 0), @GODINA(Ugo_Datum)@, Ugo_Red_Br);
CREATE UNIQUE INDEX UX_Ugovori_Red_Br ON Ugovori (Kom_Id, (COALESCE(Jn_Id, 0)), @GODINA(Ugo_Datum)@, Ugo_Red_Br, Ugo_Red_Br_Ponovljen) WHERE Ugo_Red_Br > 0 AND Ugo_Datum IS NOT NULL;
ALTER TABLE Ugovori ADD COLUMN Ugo_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Ugovori SET Ugo_Br_Dok_Ponovljen = Ugo_Id WHERE Ugo_Br_Dok IS NOT NULL AND Ugo_Br_Dok <> '' AND Ugo_Datum IS NOT NULL AND Ugo_Id NOT IN (SELECT MIN(Ugo_Id) FROM Ugovori WHERE Ugo_Br_Dok IS NOT NULL AND Ugo_Br_Dok <> '' AND Ugo_Datum IS NOT NULL GROUP BY Kom_Id, COALESCE(Jn_Id, 0), @GODINA(Ugo_Datum)@, Ugo_Br_Dok);
CREATE UNIQUE INDEX UX_Ugovori_Br_Dok ON Ugovori (Kom_Id, (COALESCE(Jn_Id, 0)), @GODINA(Ugo_Datum)@, Ugo_Br_Dok, Ugo_Br_Dok_Ponovljen) WHERE Ugo_Br_Dok IS NOT NULL AND Ugo_Br_Dok <> '' AND Ugo_Datum IS NOT NULL;
ALTER TABLE Aneksi_Ugovora ADD COLUMN Augo_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Aneksi_Ugovora SET Augo_Red_Br_Ponovljen = Augo_Id WHERE Augo_Red_Br > 0 AND Augo_Datum IS NOT NULL AND Augo_Id NOT IN (SELECT MIN(Augo_Id) FROM Aneksi_Ugovora WHERE Augo_Red_Br > 0 AND Augo_Datum IS NOT NULL GROUP BY Ugo_Id, @GODINA(Augo_Datum)@, Augo_Red_Br);
CREATE UNIQUE INDEX UX_Aneksi_Ugovora_Red_Br ON Aneksi_Ugovora (Ugo_Id, @GODINA(Augo_Datum)@, Augo_Red_Br, Augo_Red_Br_Ponovljen) WHERE Augo_Red_Br > 0 AND Augo_Datum IS NOT NULL;
ALTER TABLE Aneksi_Ugovora ADD COLUMN Augo_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Aneksi_Ugovora SET Augo_Br_Dok_Ponovljen = Augo_Id WHERE Augo_Br_Dok IS NOT NULL AND Augo_Br_Dok <> '' AND Augo_Datum IS NOT NULL AND Augo_Id NOT IN (SELECT MIN(Augo_Id) FROM Aneksi_Ugovora WHERE Augo_Br_Dok IS NOT NULL AND Augo_Br_Dok <> '' AND Augo_Datum IS NOT NULL GROUP BY Ugo_Id, @GODINA(Augo_Datum)@, Augo_Br_Dok);
CREATE UNIQUE INDEX UX_Aneksi_Ugovora_Br_Dok ON Aneksi_Ugovora (Ugo_Id, @GODINA(Augo_Datum)@, Augo_Br_Dok, Augo_Br_Dok_Ponovljen) WHERE Augo_Br_Dok IS NOT NULL AND Augo_Br_Dok <> '' AND Augo_Datum IS NOT NULL;
