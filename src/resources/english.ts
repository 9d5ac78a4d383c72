<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BoxEditDialog</name>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Host Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: connecting..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commonly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected address: 0.0.0.0 (No binding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected host address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!!No communication for 30 seconds. Connection may be lost.!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN configuration updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wan Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wan configuration updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi configuration updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lte Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lte configuration updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP configuration updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time configuration updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Program File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Files (*.bin);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dns1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dns2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhcp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wifiOnOff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4G:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding Status: Failed to bind to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Status:Failed to connect to server for program update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open program file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Status:Not connected to server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open program file for checksum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout while waiting for checksum result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout:Timeout while waiting for checksum result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Result:Command type error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Result:Verification data return value error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Result:Checksum failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Result:Checksum successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the host address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Box reports values of the project &apos;%1&apos;, which is not open: they are not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no node is selected in the tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file temp.json could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoxInputDialog</name>
    <message>
        <source>Box Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoxSearchDialog</name>
    <message>
        <source>Search Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices were found during the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for ten seconds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was searched: %1 could not send from UDP port 5 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search has ended. Boxes found: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search has ended before anything was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was searched: there is no IPv4 address to search from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageViewer</name>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit on Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In (25%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out (25%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an image that can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Positive active power rate of 4 electric energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive active power rate of 3 electric energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive active power rate of 2 electric energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive active power rate of 1 electric energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination active power rate 4 electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination active power rate 3 electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination active power rate 2 electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination active power rate 1 electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined reactive power 2 total electrical energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined reactive power 1 total electrical energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-phase positive active energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-phase positive active energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-phase positive active energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactive constant of electric meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active constant of electric meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined active total electrical energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse active total electrical energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total reactive energy in the first quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total reactive energy in the second quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total reactive energy in the third quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total reactive energy in the fourth quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive active total electrical energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous total apparent power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous A-phase apparent power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous B-phase apparent power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous C-phase apparent power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous total reactive power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous A-phase reactive power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous B-phase reactive power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous C-phase reactive power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous total active power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous A-phase active power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous B-phase active power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous C-phase active power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total power factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-phase power factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-phase power factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-phase power factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-phase current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-phase current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-phase current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-phase voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-phase voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-phase voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an editor. If you close the editor, it will be deleted. Enter your text here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor %1 contains unsaved changes? Would you like to close it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contains unsaved changes? Would you like to close it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit PLC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find parent directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name&quot;%1&quot;already exists, please change the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON data saved to file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open JSON File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON data loaded from file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project with the same name already exists in the selected directory. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project with the same name already exists. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Project &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes before deleting the project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save all projects before closing them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A box file with the same name already exists in this folder. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A standard file with the same name already exists in PLC or Standard folder. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PLC file with the same name already exists in PLC or StandardDIO folder. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A server file with the same name already exists in this folder. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStatusDialogClass</name>
    <message>
        <source>Dock Widget Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dock Widget:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabbed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is current tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DockWidgetClosable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DockWidgetMovable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DockWidgetFloatable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DockWidgetDeleteOnClose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomCloseHandling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateField</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key storage path is inconsistent with the loading path.Please select the key again.Prevent data loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate storage path is inconsistent with the loading path.Please select the certificate again.Prevent data loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Key File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys (*.der *.pem *.crt *.key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Certificate File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates (*.der *.pem *.crt *.key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was read from this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear path and content (Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate of %1, valid until %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private key of %1 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes were read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefinitionForm</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In milliseconds (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the password while held (F8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete: it is saved and sent as it stands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditProjectDialog</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FigureTable</name>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point; the check shows its curve or hides it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type of the reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last value on screen, or why there is none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The least number on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greatest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The greatest number on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mean over the time on screen, without gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values on screen that are no numbers and are not drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value at marker A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value at marker B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value at marker B less that at marker A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check puts the curve on the scale on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves and their figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDataDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkLine</name>
    <message>
        <source>The address above is ANOTHER one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was connected: the address was empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has NOT told its program version since %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has NOT told its program version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO link to %1. It told its program version last at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO link to %1. It has not told its program version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 told its program version last at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has not told its program version yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveTools</name>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend of the selected rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record all values of this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recording...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoWindow</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-E Switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply VS Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Filter by name or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and Path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PLCEditDialog</name>
    <message>
        <source>Edit PLC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed Loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PLC &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Num:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum Check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Bit By Word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char Reversed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartAddress0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Alive Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rts Enable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Gap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rack:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocalTSAP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DestTSAP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Num:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message waiting time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Agreement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID Num:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Unit Num:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostomputer Unit Num:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Node:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Node:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Netld:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TargetNetId:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SenderNetId:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Cache:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Layer Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Conditions:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PLCInputDialog</name>
    <message>
        <source>Add PLC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterTable</name>
    <message>
        <source>Only positive integers and floating-point numbers are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spatial index value type can only be filled with numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length must be a positive integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length must be a positive integer between 1 and 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input in row %1: only numbers, operators (+, -, *, /) and &apos;X&apos; are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input in row %1: only integers and floating-point numbers are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot contain a comma. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address in the CSV row does not match the expected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of the numbers in the CSV row does not match the expected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The magnitude of the change in the CSV row does not match the expected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection formula in the CSV row does not match the expected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The write formula in the CSV row does not match the expected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file has incorrect column count, unable to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV header does not match expected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The multiple-choice content in the CSV row does not match the expected format. Set as default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUID Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerical Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input in row %1: only letters, digits, underscores, dots, colons, and brackets are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reporting Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the &apos;%1&apos; line already exists. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the &apos;%1&apos; line already exists in this tab. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input in row %1: only letters, digits, underscores, and dots are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading parameters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too few columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows imported from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows pasted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows exported to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written as a whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; with faults: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current row: none is current, click the number of one first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current row: row %1, name &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current row: row %1, name &quot;%2&quot;, address &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds too much to be pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not the header of this table, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters that cannot be read: save the file as &quot;CSV UTF-8&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointForm</name>
    <message>
        <source>The data with device name &apos;% 2&apos; and variable name &apos;% 1&apos; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Data Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window pointer is not set.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointPicker</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectCheck</name>
    <message>
        <source>The name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Modbus mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of stop bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RTS setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The byte order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slave address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The protocol version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SSL setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DHCP setting of the WAN page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of objects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, which no list has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item is not one of this protocol version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab %1 (%2): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; (tab %2 row %3, tab %4 row %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points of one name share a row of the Box&apos;s reports: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expired on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not valid before %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL is on, and %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server key does not fit the server certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server key cannot be read; perhaps its password is another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the client certificate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client certificate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients have to show a certificate, and none is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the root certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The root certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients have to give a password, and it is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the same IP address and port, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses %2 with other settings (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab %1 of &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same device as %1, on the same line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Protocol</name>
    <message>
        <source>Failed to bind to IP address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: connecting..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: Waiting for connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: Reconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: Not connected to server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status: Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write LAN Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN allocation write successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN allocation write failed. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write WAN Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAN allocation write successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAN allocation write failed. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write WIFI Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI allocation write successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI allocation write failed. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write LTE Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTE allocation write successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTE allocation write failed. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write NTP Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP allocation write successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP allocation write failed. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write time Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time allocation write successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time allocation write failed. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Restart Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart allocation write successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart allocation write failed. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PushOutcome</name>
    <message>
        <source>this computer does not have the chosen host address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no connection to the Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection broke before all was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Box gave no verdict in time, so nobody knows what it has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Box gave no whole verdict, so nobody knows what it has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Box gave the verdict on something else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Box says that the checksum is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: pushing &apos;%2&apos; to %3...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is on %3. The verdict of the Box: checksum successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: FAILED: &apos;%2&apos; to %3: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all of &apos;%2&apos; was sent to %3, whose verdict is still to come...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PushPreview</name>
    <message>
        <source>What the Box can&apos;t do, or hardly as it was meant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update project pushes nothing: no node is selected in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update project would push &apos;%1&apos;, but the address above is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update project pushes &apos;%1&apos; to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 remark on this project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 remarks on this project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update project pushes &apos;%1&apos; to %2. The Box of this form is in ANOTHER project, &apos;%3&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>%1 does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Samples that were not written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already has later samples of the same points: no others are put among them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what is under way is being written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing is being written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>samples: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dropped: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingDatabase</name>
    <message>
        <source>Qt&apos;s driver for SQLite is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s driver for PostgreSQL is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a recording of a newer version of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged or cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is locked by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was left open by a program that was killed. Copy it, with the file &quot;-journal&quot; beside it, to where you may write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be opened: there is no such folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be read: no permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: no permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: no permission for its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been removed or renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the server is out of space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be reached.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingDialog</name>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the file already holds stays, and the recording is added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the password while held (F8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings (*.sqlite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the file is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is no recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 and its folder cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address begins with postgresql://.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings need a driver of Qt SQL, for SQLite or PostgreSQL; there is none.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingOpener</name>
    <message>
        <source>Opening %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording holds no points.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingTarget</name>
    <message>
        <source>An address has the form postgresql://user:password@host:port/database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password belongs before the host: postgresql://user:password@host/database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name a file, or the address of a PostgreSQL database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a file nor the address of a PostgreSQL database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recordings</name>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemarksDialog</name>
    <message>
        <source>Remarks on &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no remark on this project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on a remark selects in the tree what it is about.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestLine</name>
    <message>
        <source>%1: read from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on this page has been read from the Box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: FAILED: %2 refused, error code %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: reading from %2, no answer yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: writing to %2, no answer yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: asking %2 to restart, no answer yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: NO ANSWER: the link to %2 ended before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: NO ANSWER: the link to %2 ended before it. Nobody knows whether %2 was written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: NO ANSWER: the link to %2 ended before it. Nobody knows whether %2 restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: FAILED: nothing was sent, there is no link to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: NO ANSWER from %2 within ten seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: NO ANSWER from %2 within ten seconds. Nobody knows whether all was written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: NO ANSWER from %2 within ten seconds. Nobody knows whether %2 restarts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowClipboard</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerAliMQTTEditDialog</name>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server AliMQTT &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerEditDialog</name>
    <message>
        <source>Payload Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick MQTT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report JS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write JS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server MQTT &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerFields</name>
    <message>
        <source>Server Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Secret:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AliMQTT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneNetMQTT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HuaWeiMQTT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerHJ212EditDialog</name>
    <message>
        <source>Surface water quality testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air quality testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic environment quality testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groundwater quality testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil quality testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea water quality testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volatile organic compound detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air pollution sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface water pollution sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groundwater environmental pollution sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marine environmental pollution sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil environmental pollution sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources of acoustic environmental pollution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibration environmental pollution sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radioactive environmental pollution source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construction site dust pollution source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electromagnetic environmental pollution sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring of flue gas emission process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring of sewage discharge process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system interaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server HJ212 &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerHuaWeiMQTTEditDialog</name>
    <message>
        <source>Service ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server HuaWeiMQTT &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerInputDialog</name>
    <message>
        <source>Add Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local port number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusTCP slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ModbusTCP(Slave) file already exists. You cannot create another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerModbusTCPEditDialog</name>
    <message>
        <source>Server Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server ModbusTCP(Slave) &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address conflict detected. Please resolve the conflict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerOPCUAEditDialog</name>
    <message>
        <source>Anonymous:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server OpcUa &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerOneNetMQTTEditDialog</name>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server OneNetMQTT &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSL651EditDialog</name>
    <message>
        <source>precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>river course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservoir (Lake)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gate dam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pump station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soil moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groundwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water intake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centralStationAddress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remoteStationAddress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remoteStationType:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server SL651 &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLC Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid address between 1 and 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observation time guide symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station code guide symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sectional area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous water temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time step code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily evaporation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current evaporation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening height of dam and reservoir gates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of water conveyance equipment and gate (group)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of water conveyance equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of opening holes for reservoir and dam gates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ground temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous burial depth of groundwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moisture content at 10 centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moisture content at 20 centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moisture content at 30 centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moisture content at 40 centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moisture content at 50 centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moisture content at 60 centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moisture content at 80 centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moisture content at 100 centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of startup units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during the 1-hour period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during the 2-hour period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during the 3-hour period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during the 6-hour period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during the 12-hour period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>daily precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during a 1-minute period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during a 5-minute period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during a 10-minute period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation during a 30-minute period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rainstorm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accumulated precipitation value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous flow rate, pumping flow rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total outbound flow and total gate flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow rate of water conveyance equipment and flow rate through gates (groups)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sediment load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wind direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind power (level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-Section Mean Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current instantaneous flow velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>supply voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous river water level and lake level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservoir (gate, station) groundwater level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level above the reservoir (gate, station)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ph value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dissolved oxygen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turbidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanganate index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxidation-reduction potential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonia mist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total ammonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total organic carbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zinc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selenium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arsenic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cadmium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chlorophyll a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pressure 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pressure 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pressure 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pressure 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pressure 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pressure 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pressure 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pressure 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water meter 1 hourly water volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water meter 2 hourly water volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water meter 3 hourly water volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water meter 4 hourly water volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water meter 5 hourly water volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water meter 6 hourly water volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water meter 7 hourly water volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water meter 8 hourly water volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC A-phase voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC B-phase voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC C-phase voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC A-phase current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC B-phase current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC C-phase current</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceIEC61850EditDialog</name>
    <message>
        <source>Service Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable GoosePublishing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SSL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Key Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IsVerifyClientCert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate9:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Certificate10:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Standard OpcUa &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Key:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceLine</name>
    <message>
        <source>%1 s ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project, Box and address of these values, and the time since their last report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date: not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date: the Box does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date: no new report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT of &apos;%1&apos;, whose node is selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardAuthentication</name>
    <message>
        <source>anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username and password verification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardFields</name>
    <message>
        <source>Communication Timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Gap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rts Enable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Conditions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed Loops</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardTableForm</name>
    <message>
        <source>Server Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardTabs</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableCopy</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendNote</name>
    <message>
        <source>Of %1 points only the first %2 were taken: more could not be told apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock of this computer was set back. The times go on from before, %1 ahead of it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendPicture</name>
    <message>
        <source>%1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendPlot</name>
    <message>
        <source>Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of arrival at this computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendSaver</name>
    <message>
        <source>Save Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Pages (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendTexts</name>
    <message>
        <source>not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1)</source>
        <comment>why there is no value</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendTools</name>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows the present, or pauses (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to what was shown before (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows less time (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows more time (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two markers, A and B, with their differences (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds points to this trend (Insert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records the points of this trend, or stops that (Ctrl+R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a recording (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the picture, and the figures as text (Ctrl+Shift+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the trend as a picture (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the values on screen as CSV (Ctrl+E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much time is shown (1 to 9 and 0 in the plot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;pan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendWindow</name>
    <message>
        <source>Drop rows of live values here, press Add... to choose points, or Open... to show a recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source of these values is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trends</name>
    <message>
        <source>This window shows a recording. Live values go into a trend of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no points yet that could be recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (points: %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueSaver</name>
    <message>
        <source>Saving values to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>standardCustomPollEditDialog</name>
    <message>
        <source>The Standard CustomPoll &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>standardDIOEditDialog</name>
    <message>
        <source>The Standard DIDO &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>standardDLT645EditDialog</name>
    <message>
        <source>Server Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the &apos;%1&apos; line already exists. Please use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Standard DLT645 &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by data name or name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>standardInputDialog</name>
    <message>
        <source>Add Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>standardModbusEditDialog</name>
    <message>
        <source>Server Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Alive Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Num:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartAddress0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char Reversed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter table not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tab selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Layer Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Standard Modbus &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>standardOPCUAEditDialog</name>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Policy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Standard OpcUa &apos;%1&apos; is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
