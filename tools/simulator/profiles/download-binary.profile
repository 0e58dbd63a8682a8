# Loop/RCD installation tester of the first-generation binary family with
# records at several addresses and one function number that no table knows.
family = binary
family_code = 24
name = INSTALLATION TESTER
model = VQ 2712
fw = 2.05
serial = 12011234
firm = Kalmir Service
user = Meetdienst
blocks = download-binary.blocks
