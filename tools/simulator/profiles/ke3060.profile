# Installation tester of the first-generation binary family.
family = binary
family_code = 60
name = INSTALLATION TESTER
model = KE/3060
fw = V1.2
hw = HW 2.1
serial = 77001234
firm = Kalmir Service
user = Meetdienst
blocks = ke3060.blocks
