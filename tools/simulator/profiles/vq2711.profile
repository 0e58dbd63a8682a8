# Installation tester of the text family, protocol generation 2 (number on its own line),
# with its structure kept whole (structure road).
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
structure = vq2711.structure
results = vq2711.results
