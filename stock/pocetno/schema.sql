-- @verzija 1
-- The opening stocks of a year: one header per stock location (and optionally a warehouse of
-- it), with one line per article. The lines go with their header.
CREATE TABLE Zag_Ps (
    Zps_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zps_Red_Br INTEGER,
    Zps_Datum DATETIME,
    Zps_Knj LOGICKI DEFAULT 0 NOT NULL,
    Zps_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Ps_Kom ON Zag_Ps (Kom_Id, Zps_Red_Br);
CREATE INDEX IX_Zag_Ps_Zlg ON Zag_Ps (Zlg_Id, Zps_Datum);
CREATE TABLE Stv_Ps (
    Sps_Id @ID@,
    Zps_Id INTEGER NOT NULL REFERENCES Zag_Ps ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sps_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sps_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Sps_Prod_Cen DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Ps_Zps ON Stv_Ps (Zps_Id);
UPDATE Dokument SET Dok_Tabela = 'Zag_Ps' WHERE Dok_Oznaka = 'PS';
-- @verzija 2
-- A positive ordinal is the opening stock's number, unique within the firm over every year. An
-- opening stock that already repeated one keeps it: it is marked with its own id, every other
-- with 0.
ALTER TABLE Zag_Ps ADD COLUMN Zps_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Ps SET Zps_Red_Br_Ponovljen = Zps_Id WHERE Zps_Red_Br > 0 AND Zps_Id NOT IN (SELECT MIN(Zps_Id) FROM Zag_Ps WHERE Zps_Red_Br > 0 GROUP BY Kom_Id, Zps_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Ps_Red_Br ON Zag_Ps (Kom_Id, Zps_Red_Br, Zps_Red_Br_Ponovljen) WHERE Zps_Red_Br > 0;
