-- @verzija 1
-- Work orders, as far as the invoice lines that deliver them read them.
CREATE TABLE Zag_Nal (
    Znl_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Znl_Red_Br INTEGER,
    Znl_Br_Dok VARCHAR(30),
    Znl_Naslov VARCHAR(250),
    Znl_Datum DATETIME,
    Znl_Kolicina DOUBLE PRECISION DEFAULT 0,
    Znl_Zavrsen LOGICKI DEFAULT 0 NOT NULL,
    Znl_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Nal_Pl ON Zag_Nal (Kom_Id, Pl_Id);
-- @verzija 2
-- The production tables: operations (the price a bill's operation line costs at), bills of
-- materials, the rest of the work-order header and its lines. Every family of work orders
-- shares Zag_Nal and Stv_Nal; Znl_Vrsta tells them apart (1 short, 2 classic, 3 with
-- operations).
CREATE TABLE Operacije (
    Op_Id @ID@,
    Jm_Id INTEGER REFERENCES Jedinice_Mere,
    Op_Sifra VARCHAR(3),
    Op_Naziv VARCHAR(50),
    Op_Cena DOUBLE PRECISION DEFAULT 0,
    Op_Fiksan LOGICKI DEFAULT 0 NOT NULL,
    Op_Norma DOUBLE PRECISION DEFAULT 0,
    Op_Opis VARCHAR(255)
);
CREATE TABLE Zag_Sast (
    Zs_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Rob_Id INTEGER REFERENCES Roba,
    Zs_Red_Br INTEGER,
    Zs_Kolicina DOUBLE PRECISION DEFAULT 0,
    Zs_Naziv VARCHAR(100),
    Zs_Napomena VARCHAR(250),
    Zs_Poslovna_Tajna LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Sast_Rob ON Zag_Sast (Kom_Id, Rob_Id);
CREATE TABLE Stv_Sast (
    Ss_Id @ID@,
    Zs_Id INTEGER NOT NULL REFERENCES Zag_Sast,
    Rob_Id INTEGER REFERENCES Roba,
    Op_Id INTEGER REFERENCES Operacije,
    Ss_Red_Br INTEGER,
    Ss_Kolicina DOUBLE PRECISION DEFAULT 0,
    Ss_Skart_Procenat DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Sast_Zs ON Stv_Sast (Zs_Id);
CREATE INDEX IX_Stv_Sast_Rob ON Stv_Sast (Rob_Id);
ALTER TABLE Zag_Nal ADD COLUMN Znl_Vrsta INTEGER DEFAULT 2 NOT NULL;
ALTER TABLE Zag_Nal ADD COLUMN Zlg_Id INTEGER REFERENCES Zag_Lag;
ALTER TABLE Zag_Nal ADD COLUMN Rob_Id INTEGER REFERENCES Roba;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Cena DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Prod_Cena DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Vrednost DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Napomena VARCHAR(250);
ALTER TABLE Zag_Nal ADD COLUMN Zir_Id INTEGER;
ALTER TABLE Zag_Nal ADD COLUMN Zim_Id INTEGER;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Datum_Od DATETIME;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Datum_Do DATETIME;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Storno LOGICKI DEFAULT 0 NOT NULL;
CREATE INDEX IX_Zag_Nal_Vrsta ON Zag_Nal (Kom_Id, Znl_Vrsta, Znl_Datum);
CREATE INDEX IX_Zag_Nal_Zim ON Zag_Nal (Zim_Id);
CREATE TABLE Stv_Nal (
    Snl_Id @ID@,
    Znl_Id INTEGER NOT NULL REFERENCES Zag_Nal,
    Snl_Red_Br INTEGER,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Rob_Id INTEGER REFERENCES Roba,
    Snl_Kolicina DOUBLE PRECISION DEFAULT 0,
    Snl_Cena DOUBLE PRECISION DEFAULT 0,
    Snl_Prod_Cena DOUBLE PRECISION DEFAULT 0,
    Snl_Skart_Procenat DOUBLE PRECISION DEFAULT 0,
    Snl_Skart_Kolicina DOUBLE PRECISION DEFAULT 0,
    Snl_Vrednost DOUBLE PRECISION DEFAULT 0,
    Op_Id INTEGER REFERENCES Operacije,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Snl_Datum DATETIME,
    Snl_Opis VARCHAR(300),
    Zr_Id INTEGER
);
CREATE INDEX IX_Stv_Nal_Znl ON Stv_Nal (Znl_Id);
-- @verzija 3
-- The code lists of production: phases (shared by all firms), the links of operations to
-- their phases, and the machines of each firm.
CREATE TABLE Faze (
    Fz_Id @ID@,
    Fz_Red_Br INTEGER,
    Fz_Naziv VARCHAR(50)
);
CREATE TABLE Operacije_Faze (
    Of_Id @ID@,
    Op_Id INTEGER NOT NULL REFERENCES Operacije,
    Fz_Id INTEGER NOT NULL REFERENCES Faze
);
CREATE INDEX IX_Operacije_Faze_Op ON Operacije_Faze (Op_Id);
CREATE INDEX IX_Operacije_Faze_Fz ON Operacije_Faze (Fz_Id);
CREATE TABLE Masine (
    Mas_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Mas_Sifra VARCHAR(2),
    Mas_Naziv VARCHAR(50),
    Mas_Opis VARCHAR(255)
);
CREATE INDEX IX_Masine_Kom ON Masine (Kom_Id);
-- @verzija 4
-- A storno copy names the short order it reverses, so that an order is reversed once.
ALTER TABLE Zag_Nal ADD COLUMN Znl_Id_Storniranog INTEGER REFERENCES Zag_Nal ON DELETE SET NULL;
CREATE INDEX IX_Zag_Nal_Storniranog ON Zag_Nal (Znl_Id_Storniranog);
-- @verzija 5
-- A positive ordinal is unique within the firm and the year of the date over every family of
-- work orders, and so is a number (a storno keeps its order's number, a copy waiting for its
-- number holds "broj": outside it). An order that already repeated one keeps it: it is marked
-- with its own id, every other order with 0.
ALTER TABLE Zag_Nal ADD COLUMN Znl_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Nal SET Znl_Red_Br_Ponovljen = Znl_Id WHERE Znl_Red_Br > 0 AND Znl_Datum IS NOT NULL AND Znl_Id NOT IN (SELECT MIN(Znl_Id) FROM Zag_Nal WHERE Znl_Red_Br > 0 AND Znl_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Znl_Datum)@, Znl_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Nal_Red_Br ON Zag_Nal (Kom_Id, @GODINA(Znl_Datum)@, Znl_Red_Br, Znl_Red_Br_Ponovljen) WHERE Znl_Red_Br > 0 AND Znl_Datum IS NOT NULL;
ALTER TABLE Zag_Nal ADD COLUMN Znl_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Nal SET Znl_Br_Dok_Ponovljen = Znl_Id WHERE Znl_Storno = 0 AND Znl_Br_Dok IS NOT NULL AND Znl_Br_Dok NOT IN ('', 'broj') AND Znl_Datum IS NOT NULL AND Znl_Id NOT IN (SELECT MIN(Znl_Id) FROM Zag_Nal WHERE Znl_Storno = 0 AND Znl_Br_Dok IS NOT NULL AND Znl_Br_Dok NOT IN ('', 'broj') AND Znl_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Znl_Datum)@, Znl_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Nal_Br_Dok ON Zag_Nal (Kom_Id, @GODINA(Znl_Datum)@, Znl_Br_Dok, Znl_Br_Dok_Ponovljen) WHERE Znl_Storno = 0 AND Znl_Br_Dok IS NOT NULL AND Znl_Br_Dok NOT IN ('', 'broj') AND Znl_Datum IS NOT NULL;
-- @verzija 6
-- A work order's product and its materials by article, as the stock card of a position reads
-- them.
CREATE INDEX IF NOT EXISTS IX_Zag_Nal_Rob ON Zag_Nal (Rob_Id);
CREATE INDEX IF NOT EXISTS IX_Stv_Nal_Rob ON Stv_Nal (Rob_Id);
