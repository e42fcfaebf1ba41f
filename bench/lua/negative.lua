-- Twin of the effect "Negative" on a 256 x 256 pixel buffer: the effect's program runs once for
-- every point and reads and writes the 24-bit bottom-up buffer through its colour and point
-- functions, all locals. Prints the median of 15 repetitions in nanoseconds a pixel.
local width, height = 256, 256
local stride = (3 * width + 3) // 4 * 4
local buffer = {}
for i = 1, 54 + stride * height do buffer[i] = i % 251 end
local white = 16777215

-- Coordinates and colours arrive as integers, so no conversion is needed.
local function color(x, y)
  if x < 0 or y < 0 or x >= width or y >= height then return 0 end
  local at = 54 + 3 * x + (height - 1 - y) * stride + 1
  return buffer[at + 2] + 256 * buffer[at + 1] + 65536 * buffer[at]
end

local function point(x, y, c)
  if x < 0 or y < 0 or x >= width or y >= height then return end
  local at = 54 + 3 * x + (height - 1 - y) * stride + 1
  buffer[at] = (c >> 16) & 255
  buffer[at + 1] = (c >> 8) & 255
  buffer[at + 2] = c & 255
end

local function negative(x, y) point(x, y, white - color(x, y)) end

local samples = {}
for r = 1, 15 do
  local start = os.clock()
  for y = 0, height - 1 do
    for x = 0, width - 1 do negative(x, y) end
  end
  samples[r] = (os.clock() - start) / (width * height) * 1e9
end
table.sort(samples)
print(string.format("%.2f", samples[8]))
