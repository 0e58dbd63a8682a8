# Generation-2 installation tester that keeps its structure whole: structure
# items for "MST", result blocks for "MRA" with their name rows.
family = text
generation = 2
family_code = 50
name = INSTALLATION TESTER
model = VQ 2711
fw = 1.30
hw = 1.0-HB
serial = 09110022
firm = Installatiebedrijf Smit
user = P. Smit
crc = 0
structure = download-structure.structure
results = download-structure.results
